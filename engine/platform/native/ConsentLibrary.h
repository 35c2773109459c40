#pragma once
// The consent library of this host: one native class whose static methods gather the user's privacy
// consent and show the privacy options form again, answering through listener proxies on the runtime's
// proxy thread, as the phone's library does.
//
// Consent is needed when the user counts as European (set by the game, or forced by the debug geography
// or force-testing switches). Gathering shows the consent form when consent is needed and not yet given
// (always when force-testing). The answer is saved at once in the library's own file in the data folder,
// so a later start, or a new world, finds it without asking again.
//
// Scripted: each form takes the next scripted answer (consent, decline, or a failure with its code and
// message), then consents; gathering can be scripted to fail before any form. A windowed host shows the
// form as a sheet in the window (ConsentFormWindow) unless a presenter is set, which calls `answer` once;
// any method can be given a native exception.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/platform/native/NativeValue.h"

namespace engine::native {

class NativeRuntime;

class ConsentLibrary {
public:
    static constexpr const char* kClassName = "com.halvex.ump.ConsentBridge";
    static constexpr const char* kStateFile = "ump_consent.json";
    static constexpr int kErrorNotRequired = 3;
    static constexpr int kErrorFormDismissed = 4;

    enum class Status { Unknown = 0, Required = 1, NotRequired = 2, Obtained = 3 };

    struct FormAnswer {
        enum class Kind { Consent, Decline, Fail };
        Kind kind = Kind::Consent;
        int code = 0;
        std::string msg;
        static FormAnswer consent() { return {Kind::Consent, 0, {}}; }
        static FormAnswer decline() { return {Kind::Decline, 0, {}}; }
        static FormAnswer fail(int code, std::string msg) { return {Kind::Fail, code, std::move(msg)}; }
    };
    using Presenter = std::function<void(std::function<void(FormAnswer)> answer)>;

    explicit ConsentLibrary(NativeRuntime& runtime);

    // --- scripts
    void scriptForm(FormAnswer answer) { formAnswers_.push_back(std::move(answer)); }
    void scriptGatherFailure(int code, std::string msg) { gatherFailures_.push_back(FormAnswer::fail(code, std::move(msg))); }
    void throwOnNextCall(const std::string& method, std::string what) { throwing_[method] = std::move(what); }
    void setPresenter(Presenter presenter) { presenter_ = std::move(presenter); }

    // --- state
    Status status() const { return status_; }
    bool consented() const { return consented_; }
    int formsShown() const { return formsShown_; }
    const std::set<std::string>& testDevices() const { return testDevices_; }
    bool consentNeeded() const { return european_ || debugGeography_ || forceTesting_; }

private:
    using Body = std::function<NativeValue(const NativeArgs&)>;
    void define(const std::string& method, Body body);
    void requireActivity(const NativeArgs& args) const;
    void gather(std::shared_ptr<NativeProxy> listener);
    void showForm(std::function<void(FormAnswer)> done);
    void settle(const FormAnswer& answer);
    void loadState();
    void saveState() const;

    NativeRuntime& runtime_;
    std::deque<FormAnswer> formAnswers_, gatherFailures_;
    std::map<std::string, std::string> throwing_;
    Presenter presenter_;

    bool european_ = false;
    bool debugGeography_ = false;
    bool forceTesting_ = false;
    std::set<std::string> testDevices_;
    Status status_ = Status::Unknown;
    bool consented_ = false;
    int formsShown_ = 0;
    bool stateLoaded_ = false;
};

}  // namespace engine::native
