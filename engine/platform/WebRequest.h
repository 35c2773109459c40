#pragma once
// HTTP(S) GET on a worker thread, answered on the main thread through the MainThreadDispatcher.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct WebResponse {
    enum class ResultKind { Success, HttpError, ConnectionError };

    ResultKind result = ResultKind::ConnectionError;
    long statusCode = 0;               // 0 when no HTTP answer came
    std::vector<std::uint8_t> bytes;   // the body, also of an error status
    std::string error;                 // empty on success

    std::string text() const { return {bytes.begin(), bytes.end()}; }
    bool succeeded() const { return result == ResultKind::Success; }
};

struct WebRequestOptions {
    long connectTimeoutMs = 15000;
    long totalTimeoutMs = 0;                       // 0: none, a large download may take its time
    long stallTimeoutSeconds = 30;                 // ends a transfer that delivers nothing for this long
    std::size_t maxBodyBytes = 256u * 1024 * 1024; // a larger body is a ConnectionError
    long maxRedirects = 10;
};

class WebRequest {
public:
    using Callback = std::function<void(const WebResponse&)>;

    // Starts at once; the callback runs on the main thread in a later MainThreadDispatcher::runPending(),
    // never inside this call. Only http and https URLs, and redirects only to those.
    static std::shared_ptr<WebRequest> get(std::string url, Callback callback, WebRequestOptions options = {});

    const std::string& url() const { return url_; }
    // Downloaded share, 0 to 1; 0 while the size is unknown, 1 once the transfer ended.
    float downloadProgress() const { return progress_.load(); }
    std::size_t downloadedBytes() const { return downloaded_.load(); }
    // True once the callback has been called.
    bool isDone() const { return done_.load(); }
    // Ends the transfer soon; the callback still comes, as a ConnectionError.
    void abort() { aborted_ = true; }

    // Blocks until every worker has finished; their answers wait in the dispatcher.
    static void waitAll();
    // Aborts every transfer and joins the workers. Also runs at exit.
    static void shutdown();
    static std::size_t activeCount();

    WebRequest(std::string url, Callback callback, WebRequestOptions options);

private:
    WebResponse perform();

    std::string url_;
    Callback callback_;
    WebRequestOptions options_;
    std::atomic<float> progress_{0.0f};
    std::atomic<std::size_t> downloaded_{0};
    std::atomic<bool> aborted_{false};
    std::atomic<bool> done_{false};
};

}  // namespace engine
