/*
 * Runs four download tasks as coroutines of one shape: settle the target path and its folder, send
 * the request, wait for the reply, judge it, then store the body and call the completion callback.
 * A Fetch shared between the task and the reply callback carries the response across the wait. The
 * target is settled first, so a refused path costs no request. A task that runs to its end calls
 * its callback once, if it was given one; a task abandoned during the wait does not call it.
 */
#include "src/sdk/files/DownloadHelper.h"

#include <span>

#include "engine/platform/Debug.h"
#include "engine/platform/FileSystem.h"
#include "src/sdk/files/FileHelper.h"

namespace game {
namespace {

using engine::WebResponse;

enum class Kind { Bytes, Text, Texture, Audio };

// State of one transfer: `response` stays empty until the reply callback fills it, and that is
// what the tasks wait for.
struct Fetch {
    std::shared_ptr<engine::WebRequest> request;
    std::optional<WebResponse> response;
};

// Held in the task's frame: an abandoned task ends its transfer.
struct RequestGuard {
    std::shared_ptr<Fetch> fetch;
    ~RequestGuard() {
        // `request` is null until send() has run, and a finished transfer has nothing left to
        // abort.
        if (fetch->request && !fetch->request->isDone()) fetch->request->abort();
    }
};

// The data-relative target with its folder made, or nothing (logged).
std::optional<std::string> prepareTarget(const std::string& filePath) {
    std::optional<std::string> target = FileHelper::toDataPath(filePath);
    // toDataPath has already logged a refusal; an empty result means the data folder itself, which
    // is logged here.
    if (!target || target->empty()) {
        if (target) engine::Debug::logError("DownloadHelper: the data folder itself is not a file");
        return std::nullopt;
    }
    const std::string folder = FileHelper::folderOf(*target);
    // "img/a.png" needs the folder "img"; a bare "a.png" gives "" and skips this step.
    if (!folder.empty() && !FileHelper::ensureFolderExists(folder)) return std::nullopt;
    return target;
}

void send(const std::shared_ptr<Fetch>& fetch, const std::string& url, const DownloadHelper::Progress& onProgress) {
    // Weak: the request keeps its callback, and the task keeps the request.
    std::weak_ptr<Fetch> weak = fetch;
    fetch->request = engine::WebRequest::get(url, [weak](const WebResponse& r) {
        if (auto f = weak.lock()) f->response = r;
    });
    // Called once, with the request just made, so that the caller can follow the transfer through
    // that object; the tasks do not call it again as data arrives.
    if (onProgress) onProgress(fetch->request);
}

// Logs what went wrong; true for a usable reply (status below 400).
bool report(const Fetch& fetch, const std::string& url, bool logConnectionFailure) {
    // Reads the response unchecked, so this may run only after the wait has ended.
    const WebResponse& r = *fetch.response;
    // Without the flag a connection failure leaves no log line here; an HTTP error is logged
    // either way.
    if (r.result == WebResponse::ResultKind::ConnectionError && logConnectionFailure)
        engine::Debug::logError("DownloadHelper: connection failed for " + DownloadHelper::loggableUrl(url) + ": " + r.error);
    if (r.result == WebResponse::ResultKind::HttpError)
        engine::Debug::logError("DownloadHelper: HTTP status " + std::to_string(r.statusCode) + " for " + DownloadHelper::loggableUrl(url) +
                                "; nothing written");
    return r.succeeded();
}

bool write(const std::string& target, std::span<const std::uint8_t> bytes) {
    if (engine::FileSystem::writeAllBytes(target, bytes)) return true;
    engine::Debug::logError("DownloadHelper: could not write " + target);
    return false;
}

}  // namespace

// "a/b.png?k=1#x" becomes "a/b.png"; with neither mark find_first_of gives npos and the whole
// string is kept.
std::string DownloadHelper::loggableUrl(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

// The strings and callbacks are taken by value because the coroutine's frame outlives the call:
// references to the caller's objects could dangle by the time it resumes.
engine::Routine DownloadHelper::download(std::string url, std::string filePath, std::function<void(bool)> onComplete, Progress onProgress) {
    engine::Debug::log("DownloadHelper: downloading " + loggableUrl(url));
    std::optional<std::string> target = prepareTarget(filePath);
    if (!target) {
        if (onComplete) onComplete(false);
        co_return;
    }
    auto fetch = std::make_shared<Fetch>();
    // Stands in the frame before the request goes out, so destroying the task during the wait
    // below still finds the request through `fetch` and aborts it.
    RequestGuard guard{fetch};
    send(fetch, url, onProgress);
    auto answered = [fetch] { return fetch->response.has_value(); };
    // A connection failure arrives as a response too, so the wait ends for it as well and report()
    // tells the cases apart.
    co_await engine::until(answered);
    const bool usable = report(*fetch, url, true);
    bool ok = usable;
    if (ok) {
        engine::Debug::log("DownloadHelper: saving to " + *target);
        // An empty body counts as success here although no file is written, so `true` does not
        // prove that the file exists or is new.
        if (fetch->response->bytes.empty())
            engine::Debug::log("DownloadHelper: the reply has no body; nothing written");
        else
            ok = write(*target, fetch->response->bytes);
    }
    if (onComplete) onComplete(ok);
}

engine::Routine DownloadHelper::downloadTextFile(std::string url, std::string filePath,
                                                 std::function<void(const std::optional<std::string>&)> onComplete, Progress onProgress) {
    std::optional<std::string> target = prepareTarget(filePath);
    if (!target) {
        if (onComplete) onComplete(std::nullopt);
        co_return;
    }
    auto fetch = std::make_shared<Fetch>();
    RequestGuard guard{fetch};
    send(fetch, url, onProgress);
    auto answered = [fetch] { return fetch->response.has_value(); };
    co_await engine::until(answered);
    const bool usable = report(*fetch, url, true);
    std::optional<std::string> text;
    // Unlike download(), an empty body is reported as nothing, the same value as a failure.
    if (usable && !fetch->response->bytes.empty()) {
        std::string body = fetch->response->text();
        // Drops the three bytes of a UTF-8 byte order mark, so neither the file nor the text
        // handed on starts with it.
        if (body.starts_with("\xEF\xBB\xBF")) body.erase(0, 3);
        // The text is handed on only once it is stored; after a failed write the callback gets
        // nothing.
        if (engine::FileSystem::writeAllText(*target, body))
            text = std::move(body);
        else
            engine::Debug::logError("DownloadHelper: could not write " + *target);
    }
    if (onComplete) onComplete(text);
}

engine::Routine DownloadHelper::downloadTexture(std::string url, std::string filePath,
                                                std::function<void(const std::shared_ptr<engine::Texture>&)> onComplete) {
    std::optional<std::string> target = prepareTarget(filePath);
    if (!target) {
        if (onComplete) onComplete(nullptr);
        co_return;
    }
    auto fetch = std::make_shared<Fetch>();
    RequestGuard guard{fetch};
    send(fetch, url, {});
    auto answered = [fetch] { return fetch->response.has_value(); };
    co_await engine::until(answered);
    // The flag is false here: a connection failure is not logged by report(), and the callback
    // just gets null.
    const bool usable = report(*fetch, url, false);
    std::shared_ptr<engine::Texture> texture;
    if (usable) {
        auto decoded = std::make_shared<engine::Texture>();
        if (decoded->loadImage(fetch->response->bytes)) {
            decoded->name = *target;
            // The file holds the picture encoded anew as PNG, not the bytes received, whatever
            // extension the target has. The texture is handed on only if that write succeeds.
            if (write(*target, decoded->encodeToPNG())) texture = decoded;
        } else {
            engine::Debug::logWarning("DownloadHelper: the reply is not a picture; nothing written");
        }
    }
    if (onComplete) onComplete(texture);
}

engine::Routine DownloadHelper::downloadAudio(std::string url, std::string filePath,
                                              std::function<void(const std::shared_ptr<engine::AudioClip>&)> onComplete, Progress onProgress) {
    engine::Debug::log("DownloadHelper: downloading " + loggableUrl(url));
    std::optional<std::string> target = prepareTarget(filePath);
    if (!target) {
        if (onComplete) onComplete(nullptr);
        co_return;
    }
    auto fetch = std::make_shared<Fetch>();
    RequestGuard guard{fetch};
    send(fetch, url, onProgress);
    auto answered = [fetch] { return fetch->response.has_value(); };
    co_await engine::until(answered);
    const bool usable = report(*fetch, url, true);
    std::shared_ptr<engine::AudioClip> clip;
    if (usable) {
        engine::Debug::log("DownloadHelper: saving to " + *target);
        // Streamed from the file when played: the body is stored, not decoded here.
        bool ok = true;
        if (fetch->response->bytes.empty())
            engine::Debug::log("DownloadHelper: the reply has no body; nothing written");
        else
            ok = write(*target, fetch->response->bytes);
        // The clip refers to the stored file by its data-relative path, so the write has to come
        // first; a failed write leaves the clip null.
        if (ok) clip = engine::AudioClip::create(*target, 0.0f);
    }
    if (onComplete) onComplete(clip);
}

}  // namespace game
