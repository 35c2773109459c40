/*
 * Answers the consent calls of the native runtime and keeps the user's choice in a state file.
 * define() registers each method, init leads through gather() to a form when a choice is needed,
 * and settle() records and saves the result before the listener hears of success. Methods that
 * depend on the choice call loadState() first, which reads the file once. The handlers and form
 * callbacks capture this, so the object must outlive both.
 */
#include "engine/platform/native/ConsentLibrary.h"

#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/platform/Debug.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Json.h"
#include "engine/platform/native/ConsentFormWindow.h"
#include "engine/platform/native/HalvexNativeSdk.h"
#include "engine/platform/native/NativeRuntime.h"

namespace engine::native {
namespace {

bool flag(const NativeArgs& args) {
    if (args.size() != 1) throw NativeException("expected one boxed boolean");
    return args[0].asBool();
}

void noArguments(const NativeArgs& args) {
    if (!args.empty()) throw NativeException("expected no arguments");
}

}  // namespace

ConsentLibrary::ConsentLibrary(NativeRuntime& runtime) : runtime_(runtime) {
    define("init", [this](const NativeArgs& args) {
        requireActivity(args);
        std::shared_ptr<NativeProxy> listener = args[1].asProxy();
        loadState();
        // The listener hears of the initialization before any result of gather(), which may answer
        // within this same call.
        runtime_.callProxy(listener, "onInitSDK", {});
        gather(listener);
        return NativeValue();
    });
    define("ShowPrivacyOptionsForm", [this](const NativeArgs& args) {
        requireActivity(args);
        std::shared_ptr<NativeProxy> listener = args[1].asProxy();
        loadState();
        // The options form only changes an earlier choice, so it is refused until one has been
        // obtained.
        if (!consentNeeded() || status_ != Status::Obtained) {
            runtime_.callProxy(listener, "onFailed",
                               {NativeValue::boxedInt(kErrorNotRequired), NativeValue::text("privacy options form not required")});
            return NativeValue();
        }
        NativeRuntime* runtime = &runtime_;
        showForm([this, runtime, listener](FormAnswer answer) {
            // A failed form leaves the earlier choice as it was, in memory and in the file.
            if (answer.kind == FormAnswer::Kind::Fail) {
                runtime->callProxy(listener, "onFailed", {NativeValue::boxedInt(answer.code), NativeValue::text(answer.msg)});
                return;
            }
            settle(answer);
            runtime->callProxy(listener, "onSuccess", {});
        });
        return NativeValue();
    });
    define("IsPrivacyOptionsRequired", [this](const NativeArgs& args) {
        noArguments(args);
        loadState();
        return NativeValue::boxedBool(consentNeeded() && status_ == Status::Obtained);
    });
    define("GetUMPParameters", [this](const NativeArgs& args) {
        noArguments(args);
        loadState();
        // After a decline status_ is Obtained and consented_ is false, so canRequestAds is false,
        // while privacyOptionsRequired is true as long as consentNeeded() holds, so the user can
        // still change the choice.
        Json p{{"consentStatus", static_cast<int>(status_)},
               {"consented", consented_},
               {"canRequestAds", status_ == Status::NotRequired || (status_ == Status::Obtained && consented_)},
               {"privacyOptionsRequired", consentNeeded() && status_ == Status::Obtained},
               {"european", european_},
               {"debugGeography", debugGeography_},
               {"forceTesting", forceTesting_}};
        return NativeValue::text(dumpJson(p));
    });
    define("SetEuropean", [this](const NativeArgs& args) {
        european_ = flag(args);
        return NativeValue();
    });
    define("SetDebugGeography", [this](const NativeArgs& args) {
        debugGeography_ = flag(args);
        return NativeValue();
    });
    define("SetForceTesting", [this](const NativeArgs& args) {
        forceTesting_ = flag(args);
        return NativeValue();
    });
    define("AddTestDeviceHashedId", [this](const NativeArgs& args) {
        if (args.size() != 1) throw NativeException("expected one text");
        testDevices_.insert(args[0].asText().value_or(""));
        return NativeValue();
    });
}

void ConsentLibrary::define(const std::string& method, Body body) {
    // Wraps each body so that an exception scripted for the method in throwing_ replaces one call.
    // The entry is erased as it is used, and the next call reaches the body again.
    runtime_.defineStaticMethod(kClassName, method, [this, method, body = std::move(body)](const NativeArgs& args) {
        if (auto t = throwing_.find(method); t != throwing_.end()) {
            // Copied first, because erase destroys the text that t refers to.
            std::string what = t->second;
            throwing_.erase(t);
            throw NativeException(what);
        }
        return body(args);
    });
}

// Callers use args[1] right after this check, so it must run first: it ensures two arguments, the
// activity held in the host's static field, and a listener that is not null.
void ConsentLibrary::requireActivity(const NativeArgs& args) const {
    if (args.size() != 2) throw NativeException("expected the host activity and a listener");
    const std::uint64_t handle = runtime_.openClass(HalvexNativeSdk::kActivityClassName);
    NativeObjectId activity;
    try {
        activity = runtime_.getStaticObjectField(handle, HalvexNativeSdk::kActivityField);
    } catch (...) {
        // The class handle must be released on the throwing path as well as on the normal one
        // below.
        runtime_.release(handle);
        throw;
    }
    runtime_.release(handle);
    if (!(args[0].asObject() == activity)) throw NativeException("not the host activity");
    if (!args[1].asProxy()) throw NativeException("no listener");
}

// The first case that applies decides: a scripted failure, no need for consent, an earlier choice,
// and last the form. Each run ends in one success or failure call, which for a form may come long
// after this method has returned.
void ConsentLibrary::gather(std::shared_ptr<NativeProxy> listener) {
    if (!gatherFailures_.empty()) {
        // A scripted failure is used once and leaves status_ and the file untouched.
        FormAnswer failure = gatherFailures_.front();
        gatherFailures_.pop_front();
        runtime_.callProxy(listener, "onUMPGatherFailed", {NativeValue::boxedInt(failure.code), NativeValue::text(failure.msg)});
        return;
    }
    if (!consentNeeded()) {
        status_ = Status::NotRequired;
        saveState();
        runtime_.callProxy(listener, "onUMPGatherSuccess", {});
        return;
    }
    // An earlier choice counts whether it was consent or decline; forceTesting_ makes the form
    // appear again regardless.
    if (status_ == Status::Obtained && !forceTesting_) {
        runtime_.callProxy(listener, "onUMPGatherSuccess", {});
        return;
    }
    // Held in memory only. Until settle() saves, the file keeps the earlier state, so a form left
    // unanswered does not overwrite it.
    status_ = Status::Required;
    NativeRuntime* runtime = &runtime_;
    showForm([this, runtime, listener](FormAnswer answer) {
        if (answer.kind == FormAnswer::Kind::Fail) {
            runtime->callProxy(listener, "onUMPGatherFailed", {NativeValue::boxedInt(answer.code), NativeValue::text(answer.msg)});
            return;
        }
        settle(answer);
        runtime->callProxy(listener, "onUMPGatherSuccess", {});
    });
}

// A presenter takes precedence over the window, and the window over the scripted answers. In the
// scripted case done runs before this method returns; with the window it runs on a later button
// press. Callers must cope with both.
void ConsentLibrary::showForm(std::function<void(FormAnswer)> done) {
    ++formsShown_;
    if (presenter_) {
        presenter_(std::move(done));
        return;
    }
    if (Engine::exists() && !Engine::current().backend().headless()) {
        ConsentFormWindow::show([done](bool consented) { done(consented ? FormAnswer::consent() : FormAnswer::decline()); });
        return;
    }
    // Without a window an empty queue counts as consent, so headless runs go on without any
    // script.
    FormAnswer answer = FormAnswer::consent();
    if (!formAnswers_.empty()) {
        answer = formAnswers_.front();
        formAnswers_.pop_front();
    }
    done(answer);
}

// Callers must filter out Kind::Fail first, since anything other than Consent is stored here as a
// decline. Either choice makes the status Obtained.
void ConsentLibrary::settle(const FormAnswer& answer) {
    status_ = Status::Obtained;
    consented_ = answer.kind == FormAnswer::Kind::Consent;
    saveState();
}

void ConsentLibrary::loadState() {
    if (stateLoaded_) return;
    // Set before the file is read, so a missing or broken file is tried and logged only once, and
    // a later call cannot overwrite newer state in memory.
    stateLoaded_ = true;
    if (!FileSystem::exists(kStateFile)) return;
    std::optional<std::string> text = FileSystem::readAllText(kStateFile);
    std::optional<Json> parsed = text ? tryParseJson(*text) : std::nullopt;
    // A missing key fails the type tests too, so both values are known to be present and of the
    // right type before either is used.
    if (!parsed || !parsed->is_object() || !(*parsed)["status"].is_number_integer() || !(*parsed)["consented"].is_boolean()) {
        Debug::logError(std::string("native consent: ") + kStateFile + " is unreadable; consent will be asked again");
        return;
    }
    const int status = (*parsed)["status"].get<int>();
    // The range is checked before the cast, so status_ holds only values up to Obtained. A number
    // outside it leaves both fields as they were, without a log entry.
    if (status < 0 || status > static_cast<int>(Status::Obtained)) return;
    status_ = static_cast<Status>(status);
    consented_ = (*parsed)["consented"].get<bool>();
}

void ConsentLibrary::saveState() const {
    Json state{{"status", static_cast<int>(status_)}, {"consented", consented_}};
    // A failed write is only logged: the choice still holds for this run, but the next start will
    // not find it in the file.
    if (!FileSystem::writeAllText(kStateFile, dumpJson(state, 2)))
        Debug::logError(std::string("native consent: could not write ") + kStateFile);
}

}  // namespace engine::native
