/*
 * Runs each HTTP GET on its own thread and hands the answer back through the main thread's
 * dispatcher. get() registers a worker, the worker runs perform() to fill a WebResponse, and a
 * posted action then calls the callback if the asking world is still the current one. The worker
 * and the main thread share the request's atomics: curl's callbacks write the progress and read
 * the abort flag. The process-wide Workers list holds the threads until they are joined, either
 * when found finished or in waitAll() and shutdown().
 */
#include "engine/platform/WebRequest.h"

#include "engine/core/Engine.h"


#include <list>
#include <mutex>
#include <thread>

#include "engine/platform/Application.h"
#include "engine/platform/CurlLibrary.h"
#include "engine/platform/MainThreadDispatcher.h"

namespace engine {
namespace {
// The request is kept here so that abortAndJoin can reach it. finished is shared with the thread
// and tells when a join will not have to wait for a transfer.
struct Worker {
    std::thread thread;
    std::shared_ptr<WebRequest> request;
    std::shared_ptr<std::atomic<bool>> finished;
};

// Owns the worker threads; at exit its destructor aborts and joins them before curl is cleaned up.
class Workers {
public:
    ~Workers() {
        abortAndJoin();
        // Cleanup must follow the join, since a worker may be inside a curl call until its thread
        // has ended.
        CurlLibrary::cleanUp();
    }

    void start(std::shared_ptr<WebRequest> request, std::function<void()> body) {
        auto finished = std::make_shared<std::atomic<bool>>(false);
        std::lock_guard lock(mutex_);
        // Finished threads are collected on the next start or count, so no separate thread is
        // needed to join them.
        reapFinishedLocked();
        std::thread thread([body = std::move(body), finished] {
            // The flag is set after body() has returned, so a join on a set flag waits only for
            // the thread's last few steps.
            body();
            *finished = true;
        });
        workers_.push_back({std::move(thread), std::move(request), std::move(finished)});
    }

    void joinAll() {
        std::list<Worker> taken;
        {
            std::lock_guard lock(mutex_);
            // The list is emptied under the lock but joined outside it, so start() and active() do
            // not block for the length of a transfer. Workers started after the swap are not
            // waited for.
            taken.swap(workers_);
        }
        for (auto& w : taken) w.thread.join();
    }

    void abortAndJoin() {
        {
            std::lock_guard lock(mutex_);
            // Every abort flag is set before the first join, so the transfers wind down side by
            // side instead of one after another.
            for (auto& w : workers_) w.request->abort();
        }
        joinAll();
    }

    std::size_t active() {
        std::lock_guard lock(mutex_);
        reapFinishedLocked();
        return workers_.size();
    }

private:
    // The caller must hold mutex_. A joinable std::thread must be joined before erase destroys it,
    // or the process terminates.
    void reapFinishedLocked() {
        for (auto it = workers_.begin(); it != workers_.end();) {
            if (*it->finished) {
                it->thread.join();
                it = workers_.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::mutex mutex_;
    std::list<Worker> workers_;
};

// The worker threads are the process's, not a world's: each answer carries the world that asked.
Workers& workers() {
    static Workers w;
    return w;
}

bool isHttpUrl(const std::string& url) {
    auto colon = url.find("://");
    if (colon == std::string::npos) return false;
    std::string scheme;
    for (char c : url.substr(0, colon)) scheme += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return scheme == "http" || scheme == "https";
}

// Links curl's C callbacks to one perform() call. The pointers refer to that call's response and
// to the request's atomics, so the struct must not be used after perform() returns.
struct Transfer {
    std::vector<std::uint8_t>* body;
    std::size_t maxBytes;
    std::atomic<std::size_t>* downloaded;
    std::atomic<float>* progress;
    const std::atomic<bool>* aborted;
    bool tooLarge = false;
};

std::size_t onData(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t n = size * count;
    // The test comes before the insert, so the body never exceeds the limit. With a limit of 100
    // and 90 bytes held, a chunk of 10 is accepted and a chunk of 11 is refused whole.
    if (t->body->size() + n > t->maxBytes) {
        t->tooLarge = true;
        return 0;  // a short count makes curl stop with a write error
    }
    t->body->insert(t->body->end(), data, data + n);
    *t->downloaded = t->body->size();
    return n;
}

int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    // curl reports a total of 0 while the size is unknown; skipping that case also avoids a
    // division by zero.
    if (total > 0) *t->progress = static_cast<float>(static_cast<double>(now) / static_cast<double>(total));
    // A nonzero result makes curl end the transfer, which is how abort() takes effect on the
    // worker thread.
    return *t->aborted ? 1 : 0;
}
}  // namespace

WebRequest::WebRequest(std::string url, Callback callback, WebRequestOptions options)
    : url_(std::move(url)), callback_(std::move(callback)), options_(options) {}

std::shared_ptr<WebRequest> WebRequest::get(std::string url, Callback callback, WebRequestOptions options) {
    auto request = std::make_shared<WebRequest>(std::move(url), std::move(callback), options);
    // Taken on the calling thread when the request is made. 0 stands for no engine, so a request
    // made and answered without one still gets its callback.
    const std::uint64_t world = Engine::exists() ? Engine::current().worldId() : 0;
    workers().start(request, [request, world] {
        WebResponse response = request->perform();
        // Set for failed transfers too: it marks the end, not success.
        request->progress_ = 1.0f;
        // The action keeps the request alive until its answer is delivered, in the world that asked only.
        MainThreadDispatcher::post([request, world, response = std::move(response)] {
            const std::uint64_t now = Engine::exists() ? Engine::current().worldId() : 0;
            // The answer is dropped when another world has taken over; the callback does not run
            // and isDone() stays false.
            if (now != world) return;
            request->done_ = true;
            if (request->callback_) request->callback_(response);
        });
    });
    return request;
}

WebResponse WebRequest::perform() {
    WebResponse response;
    if (!isHttpUrl(url_)) {
        response.error = "unsupported URL (only http and https): " + url_.substr(0, 200);
        return response;
    }
    const CurlLibrary* lib = CurlLibrary::get();
    if (!lib) {
        response.error = CurlLibrary::error();
        return response;
    }
    CURL* curl = lib->easyInit();
    if (!curl) {
        response.error = "could not start a transfer";
        return response;
    }
    // transfer and errorBuffer are handed to curl by address, so both must stay in place until
    // easyCleanup.
    Transfer transfer{&response.bytes, options_.maxBodyBytes, &downloaded_, &progress_, &aborted_};
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const std::string userAgent = Application::productName() + "/" + Application::version();

    lib->easySetopt(curl, CURLOPT_URL, url_.c_str());
    lib->easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects have their own scheme list, because isHttpUrl has seen only the first URL.
    lib->easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib->easySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    lib->easySetopt(curl, CURLOPT_MAXREDIRS, options_.maxRedirects);
    lib->easySetopt(curl, CURLOPT_NOSIGNAL, 1L);  // signals and threads do not mix
    lib->easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options_.connectTimeoutMs);
    lib->easySetopt(curl, CURLOPT_TIMEOUT_MS, options_.totalTimeoutMs);
    // Together with the next option this ends a transfer that stays below 1 byte per second for
    // stallTimeoutSeconds, even when the total time is unlimited.
    lib->easySetopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    lib->easySetopt(curl, CURLOPT_LOW_SPEED_TIME, options_.stallTimeoutSeconds);
    lib->easySetopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    lib->easySetopt(curl, CURLOPT_USERAGENT, userAgent.c_str());
    lib->easySetopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    lib->easySetopt(curl, CURLOPT_WRITEFUNCTION, onData);
    lib->easySetopt(curl, CURLOPT_WRITEDATA, &transfer);
    // curl calls the progress function only when NOPROGRESS is 0; without this line abort() would
    // go unnoticed.
    lib->easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
    lib->easySetopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    lib->easySetopt(curl, CURLOPT_XFERINFODATA, &transfer);

    CURLcode code = lib->easyPerform(curl);
    // Must come before easyCleanup, which frees the handle. The code can be set even when the
    // transfer failed, for example when the body was too large.
    lib->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &response.statusCode);
    lib->easyCleanup(curl);

    if (code != CURLE_OK) {
        response.result = WebResponse::ResultKind::ConnectionError;
        // The size limit and an abort both stop curl from inside a callback, and its own message
        // would not tell the reason, so they are tested first.
        if (transfer.tooLarge) response.error = "response larger than " + std::to_string(options_.maxBodyBytes) + " bytes";
        else if (aborted_) response.error = "aborted";
        else response.error = errorBuffer[0] ? errorBuffer : lib->easyStrerror(code);
        // A partial body is dropped so that it cannot be taken for a whole one.
        response.bytes.clear();
    } else if (response.statusCode >= 400) {
        // To curl an error status is a completed transfer. The body is kept, since servers often
        // explain the error there.
        response.result = WebResponse::ResultKind::HttpError;
        response.error = "HTTP " + std::to_string(response.statusCode);
    } else {
        response.result = WebResponse::ResultKind::Success;
    }
    return response;
}

void WebRequest::waitAll() { workers().joinAll(); }
void WebRequest::shutdown() { workers().abortAndJoin(); }
std::size_t WebRequest::activeCount() { return workers().active(); }

}  // namespace engine
