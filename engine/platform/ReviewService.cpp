/*
 * Plays both review steps as queued answers: a request issues a numbered ticket, and a launch
 * spends it. Each call returns a shared operation at once, and the dispatcher fills it in later.
 * Tickets, preset errors and the launch count are plain globals without a lock, and the queued
 * answers change them on the main thread.
 */
#include "engine/platform/ReviewService.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/platform/MainThreadDispatcher.h"

namespace engine {
namespace {
std::optional<std::string> gRequestError;
std::optional<std::string> gLaunchError;
// Ticket → the world that asked for it. A ticket dies with its world, as a store's review info expires, so
// a process that starts world after world holds only the tickets of the one that runs.
std::map<std::uint64_t, std::uint64_t> gOpenTickets;
// Starts at 1, so a default ReviewInfo, whose ticket is 0, never matches an open one.
std::uint64_t gNextTicket = 1;
int gLaunched = 0;

using Operation = std::shared_ptr<ReviewOperation>;

// World 0 stands for "no engine".
std::uint64_t currentWorld() { return Engine::exists() ? Engine::current().worldId() : 0; }

void forgetEndedWorlds() { std::erase_if(gOpenTickets, [world = currentWorld()](const auto& open) { return open.second != world; }); }

void answerLater(Operation op, std::function<void(const ReviewOperation&)> callback, std::function<void(ReviewOperation&)> fill) {
    // The closure shares ownership of op, so the answer has somewhere to go even if the caller
    // drops the returned pointer. The order matters: isDone and the callback come only once the
    // result is filled in.
    MainThreadDispatcher::post([op, callback = std::move(callback), fill = std::move(fill)] {
        fill(*op);
        op->isDone = true;
        if (callback) callback(*op);
    });
}
}  // namespace

std::shared_ptr<const ReviewOperation> ReviewService::requestReviewFlow(InfoCallback callback) {
    auto op = std::make_shared<ReviewOperation>();
    // The outcome is fixed when asked, as a store would decide it then.
    std::optional<std::string> error = gRequestError;
    answerLater(op, std::move(callback), [error](ReviewOperation& o) {
        if (error) {
            o.error = *error;
            return;
        }
        forgetEndedWorlds();
        const std::uint64_t ticket = gNextTicket++;
        gOpenTickets.emplace(ticket, currentWorld());
        o.succeeded = true;
        o.info = ReviewInfo{ticket};
    });
    return op;
}

std::shared_ptr<const ReviewOperation> ReviewService::launchReviewFlow(ReviewInfo info, LaunchCallback callback) {
    auto op = std::make_shared<ReviewOperation>();
    std::optional<std::string> error = gLaunchError;
    answerLater(op, std::move(callback), [error, info](ReviewOperation& o) {
        forgetEndedWorlds();
        // Erasing both checks and spends the ticket: the first launch of ticket 1 removes one
        // entry, a second removes none and fails. It comes before the preset error, so a launch
        // failing with that error uses up its ticket too.
        if (gOpenTickets.erase(info.ticket) == 0) {
            o.error = "the review ticket is unknown or was used already";
            return;
        }
        if (error) {
            o.error = *error;
            return;
        }
        ++gLaunched;
        o.succeeded = true;
    });
    return op;
}

void ReviewService::requestReview(std::function<void(bool ok)> callback) {
    requestReviewFlow([callback = std::move(callback)](const ReviewOperation& request) {
        if (!request.succeeded) {
            if (callback) callback(false);
            return;
        }
        // This runs inside runPending, so the launch's answer is queued for the following call: a
        // successful request takes two rounds to report. The launch error is the one set at this
        // moment, not when requestReview was called.
        launchReviewFlow(*request.info, [callback](const ReviewOperation& launch) {
            if (callback) callback(launch.succeeded);
        });
    });
}

void ReviewService::setRequestError(std::optional<std::string> error) { gRequestError = std::move(error); }
void ReviewService::setLaunchError(std::optional<std::string> error) { gLaunchError = std::move(error); }
int ReviewService::launchedCount() { return gLaunched; }

// Leaves gNextTicket alone, so a ticket from before the reset cannot match a newer one. Answers
// already queued still run.
void ReviewService::reset() {
    gRequestError.reset();
    gLaunchError.reset();
    gOpenTickets.clear();
    gLaunched = 0;
}

}  // namespace engine
