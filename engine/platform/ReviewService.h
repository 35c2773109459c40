#pragma once
// The store's in-app review, as a stand-in: a request gives a review ticket or an error, and launching
// the flow with the ticket gives success or an error. Answers always come on the main thread through
// the MainThreadDispatcher, never inside the call. Tests set the errors the store would report.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// Valid for one launch, in the world that asked for it.
struct ReviewInfo {
    std::uint64_t ticket = 0;
};

// Filled when the answer arrives, so a routine can wait on isDone.
struct ReviewOperation {
    bool isDone = false;
    bool succeeded = false;
    std::string error;
    std::optional<ReviewInfo> info;  // of a successful request
};

class ReviewService {
public:
    using InfoCallback = std::function<void(const ReviewOperation&)>;
    using LaunchCallback = std::function<void(const ReviewOperation&)>;

    static std::shared_ptr<const ReviewOperation> requestReviewFlow(InfoCallback callback = {});
    // Fails when the ticket is unknown, was used already or was asked for by a world that has ended.
    static std::shared_ptr<const ReviewOperation> launchReviewFlow(ReviewInfo info, LaunchCallback callback = {});
    // Both steps in a row; ok when the flow was shown.
    static void requestReview(std::function<void(bool ok)> callback);

    // While set, every request (or launch) fails with this text.
    static void setRequestError(std::optional<std::string> error);
    static void setLaunchError(std::optional<std::string> error);
    static int launchedCount();  // flows shown since the last reset
    static void reset();
};

}  // namespace engine
