// The consent bridge against the host's consent library: calls as the library receives them, the flow of
// gathering and the privacy options form on scripted answers, the listeners' hand-over to the main
// thread, failures with their defaults, and the answer kept across a restart.
#include <thread>

#include "engine/platform/FileSystem.h"
#include "engine/platform/native/ConsentFormWindow.h"
#include "engine/platform/native/ConsentLibrary.h"
#include "src/sdk/consent/GoogleUMPListeners.h"
#include "src/sdk/consent/HalvexSDKGoogleUMP.h"
#include "tests/sdk/SdkFixture.h"

namespace game::testing {
namespace {

using engine::native::ConsentLibrary;
using Answer = ConsentLibrary::FormAnswer;

// Fixture whose slots, installed by listen(), write into events and onMain side by side; a test
// steps frames and then compares both. These members belong to the test object and live through
// restart(), so a test that restarts in its body has to clear them itself.
class ConsentTest : public SdkFixture {
protected:
    ConsentLibrary& library() { return runtime().consent(); }
    // Gives the journal entries of the consent class as text, for example SetEuropean(true), so a
    // whole expected call can be compared as one string.
    std::vector<std::string> consentCalls() {
        std::vector<std::string> out;
        for (const auto& call : runtime().journalOf(ConsentLibrary::kClassName)) out.push_back(call.describe());
        return out;
    }
    // Records every slot of the bridge as a line, with the thread it ran on.
    void listen(HalvexSDKGoogleUMP& ump) {
        // The outer lambda builds a slot, the inner one is the slot. The text is captured by copy
        // because the slot runs long after record() has returned, and the thread is compared
        // inside the slot, so it is the thread of the callback that counts.
        auto record = [this](std::string what) {
            return [this, what] {
                events.push_back(what);
                onMain.push_back(std::this_thread::get_id() == mainThread);
            };
        };
        // Joins code and message into the event line: code 7 with "network down" under
        // "gatherFailed" is recorded as "gatherFailed 7 network down".
        auto recordFail = [this](std::string what) {
            return [this, what](int code, const std::string& msg) {
                events.push_back(what + " " + std::to_string(code) + " " + msg);
                onMain.push_back(std::this_thread::get_id() == mainThread);
            };
        };
        ump.DoInit(record("initSDK"), record("gathered"), recordFail("gatherFailed"));
        initSlots = {record("initSDK"), record("gathered"), recordFail("gatherFailed")};
        // Kept rather than passed on here, since the form's slots are handed over at
        // ShowPrivacyOptionsForm() and not at DoInit().
        privacy = {record("privacy"), recordFail("privacyFailed")};
    }
    // Needs an earlier listen(): the pair is empty until then and the form's outcome would go
    // unrecorded.
    void showForm(HalvexSDKGoogleUMP& ump) { ump.ShowPrivacyOptionsForm(privacy.first, privacy.second); }

    std::vector<std::string> events;
    // One entry per entry of events, pushed by the same slot, so the two lists have equal length.
    std::vector<bool> onMain;
    // Taken while the fixture is built, which happens on the thread that runs the test body and
    // its step() calls.
    std::thread::id mainThread = std::this_thread::get_id();
    std::tuple<HalvexSDKGoogleUMP::Action, HalvexSDKGoogleUMP::Action, HalvexSDKGoogleUMP::FailAction> initSlots;
    std::pair<HalvexSDKGoogleUMP::Action, HalvexSDKGoogleUMP::FailAction> privacy;
};

TEST_F(ConsentTest, OperationsReachTheConsentClassAsMarshalled) {
    auto& ump = HalvexSDKGoogleUMP::instance();
    struct Case {
        const char* name;
        std::function<void()> call;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"init with activity and listener", [&] { ump.DoInit({}, {}, {}); }, "init(object#1, proxy)"},
        {"form with activity and listener", [&] { ump.ShowPrivacyOptionsForm({}, {}); }, "ShowPrivacyOptionsForm(object#1, proxy)"},
        {"options query without arguments", [&] { ump.isPrivacyOptionsRequired(); }, "IsPrivacyOptionsRequired()"},
        {"parameters without arguments", [&] { ump.GetUMPParameters(); }, "GetUMPParameters()"},
        {"european as a boxed boolean", [&] { ump.SetEuropean(true); }, "SetEuropean(true)"},
        {"debug geography as a boxed boolean", [&] { ump.SetDebugGeography(false); }, "SetDebugGeography(false)"},
        {"force testing as a boxed boolean", [&] { ump.SetForceTesting(true); }, "SetForceTesting(true)"},
        {"test device id as text", [&] { ump.AddTestDeviceHashedId("ab12"); }, R"(AddTestDeviceHashedId("ab12"))"},
    };
    for (const Case& c : cases) {
        // Starting each row from an empty journal makes the comparison below strict: a second call
        // to the consent class, or none, fails as surely as a wrong argument.
        runtime().clearJournal();
        c.call();
        EXPECT_EQ(consentCalls(), std::vector<std::string>{c.expected}) << c.name;
    }
    // The streamed errors.front() is evaluated only when the expectation fails, and then the list
    // has a first entry.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(runtime().liveHandles(), 0u);
}

TEST_F(ConsentTest, GatheringOnScriptedAnswers) {
    struct Case {
        const char* name;
        bool european;
        std::vector<Answer> forms;
        bool gatherFails;
        std::vector<std::string> expected;
        int formsShown;
        ConsentLibrary::Status status;
        bool consented;
    };
    // Obtained means that an answer was given, not that it was yes: the declining row ends with
    // Obtained and consented false. A form that fails still counts as shown but leaves the status
    // at Required, while a failure ahead of the form leaves Unknown and a count of 0.
    const std::vector<Case> cases = {
        {"outside Europe no form", false, {}, false, {"initSDK", "gathered"}, 0, ConsentLibrary::Status::NotRequired, false},
        {"european consents", true, {Answer::consent()}, false, {"initSDK", "gathered"}, 1, ConsentLibrary::Status::Obtained, true},
        {"european declines", true, {Answer::decline()}, false, {"initSDK", "gathered"}, 1, ConsentLibrary::Status::Obtained, false},
        {"form fails", true, {Answer::fail(2, "form unavailable")}, false, {"initSDK", "gatherFailed 2 form unavailable"}, 1,
         ConsentLibrary::Status::Required, false},
        {"gathering fails before a form", true, {}, true, {"initSDK", "gatherFailed 7 network down"}, 0, ConsentLibrary::Status::Unknown,
         false},
    };
    for (const Case& c : cases) {
        restart();
        events.clear();
        onMain.clear();
        auto& ump = HalvexSDKGoogleUMP::instance();
        ump.SetEuropean(c.european);
        // Answers and failures are scripted ahead of listen(), because listen() calls DoInit() and
        // that starts the gathering they are meant for.
        for (const Answer& a : c.forms) library().scriptForm(a);
        if (c.gatherFails) library().scriptGatherFailure(7, "network down");
        std::error_code ignored;
        // An answer saved by the row before would end this row's gathering without a form: the
        // declining row would then show 0 forms instead of 1. The error_code overload keeps a file
        // that isn't there, as after a row that saved nothing, from throwing.
        std::filesystem::remove(std::filesystem::path(engine::Application::persistentDataPath()) / ConsentLibrary::kStateFile, ignored);
        listen(ump);
        EXPECT_TRUE(events.empty()) << c.name << ": nothing is answered inside the call";
        step(3);
        EXPECT_EQ(events, c.expected) << c.name;
        // Builds as many true values as there are expected events, so two events need {true,
        // true}; a slot run on another thread shows up as false.
        EXPECT_EQ(onMain, std::vector<bool>(c.expected.size(), true)) << c.name;
        EXPECT_EQ(library().formsShown(), c.formsShown) << c.name;
        EXPECT_EQ(library().status(), c.status) << c.name;
        EXPECT_EQ(library().consented(), c.consented) << c.name;
    }
}

TEST_F(ConsentTest, TheAnswerIsSavedAtOnceAndNotAskedAgain) {
    auto& ump = HalvexSDKGoogleUMP::instance();
    ump.SetEuropean(true);
    library().scriptForm(Answer::decline());
    listen(ump);
    step(3);
    // Looked for before restart(), so a file written merely on shutdown would not pass.
    ASSERT_TRUE(engine::FileSystem::exists(ConsentLibrary::kStateFile)) << "written as the form was answered";
    // The text is compared byte for byte, so key order, indentation and the absent final newline
    // are all part of the expected format.
    EXPECT_EQ(*engine::FileSystem::readAllText(ConsentLibrary::kStateFile), "{\n  \"status\": 3,\n  \"consented\": false\n}");

    restart();
    events.clear();
    auto& again = HalvexSDKGoogleUMP::instance();
    again.SetEuropean(true);
    listen(again);
    step(3);
    EXPECT_EQ(events, (std::vector<std::string>{"initSDK", "gathered"}));
    // No form was scripted for this run; the count of 0 shows that the saved answer alone led to
    // "gathered".
    EXPECT_EQ(library().formsShown(), 0);
    // A saved answer, even a refusal, leaves the options form on offer, which the last part of
    // this test relies on.
    EXPECT_TRUE(again.isPrivacyOptionsRequired());
    std::optional<engine::Json> params = engine::tryParseJson(again.GetUMPParameters().value_or(""));
    ASSERT_TRUE(params);
    EXPECT_EQ((*params)["consented"], false);
    EXPECT_EQ((*params)["canRequestAds"], false);

    // The options form changes the answer, saved as at first.
    events.clear();
    library().scriptForm(Answer::consent());
    showForm(again);
    step(3);
    EXPECT_EQ(events, std::vector<std::string>{"privacy"});
    // Just the consented field moves from false to true; the status stays as it was after the
    // first answer.
    EXPECT_EQ(*engine::FileSystem::readAllText(ConsentLibrary::kStateFile), "{\n  \"status\": 3,\n  \"consented\": true\n}");
}

TEST_F(ConsentTest, PrivacyFormOutcomes) {
    struct Case {
        const char* name;
        bool gatherFirst;
        Answer form;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"not required before consent", false, Answer::consent(), "privacyFailed 3 privacy options form not required"},
        {"shown after consent", true, Answer::decline(), "privacy"},
        {"form error passed on unchanged", true, Answer::fail(9, "dismissed"), "privacyFailed 9 dismissed"},
    };
    for (const Case& c : cases) {
        restart();
        std::error_code ignored;
        // Without this, the answer left by an earlier row would be found again and the row would
        // not start from an unanswered state.
        std::filesystem::remove(std::filesystem::path(engine::Application::persistentDataPath()) / ConsentLibrary::kStateFile, ignored);
        auto& ump = HalvexSDKGoogleUMP::instance();
        ump.SetEuropean(true);
        if (c.gatherFirst) {
            // No form is scripted for this gathering and its events are thrown away below; it is
            // run to bring the library to the point where the options form is required.
            listen(ump);
            step(3);
        } else {
            // listen() is called here too, since showForm() takes its slots from it. The scripted
            // exception makes that init fail, so the slots are in place while no gathering has
            // happened.
            library().throwOnNextCall("init", "skipped");
            listen(ump);
        }
        events.clear();
        // In the first row this consent is never given: the request is refused with code 3 before
        // a form can answer.
        library().scriptForm(c.form);
        showForm(ump);
        step(3);
        EXPECT_EQ(events, std::vector<std::string>{c.expected}) << c.name;
    }
}

TEST_F(ConsentTest, FailedCallsAreLoggedAndGiveTheirDefault) {
    auto& ump = HalvexSDKGoogleUMP::instance();
    runtime().removeClass(ConsentLibrary::kClassName);
    lines.clear();
    EXPECT_FALSE(ump.isPrivacyOptionsRequired());
    ASSERT_EQ(lines.size(), 2u) << "one line for the call, one for the failure";
    EXPECT_NE(lines[0].find("IsPrivacyOptionsRequired"), std::string::npos);
    EXPECT_NE(lines[1].find("class not found"), std::string::npos);
    // Counted before the calls below, which fail as well. Of the two lines above just the failure
    // is an error; the line for the call is not.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(ump.GetUMPParameters(), std::nullopt);
    listen(ump);
    step(3);
    EXPECT_TRUE(events.empty()) << "no event follows a failed init";
    // DoInit() passes an activity object and a listener proxy, so this also covers arguments made
    // for a call that never got through.
    EXPECT_EQ(runtime().liveHandles(), 0u) << "handles released on failure";
}

// Here the class exists and its method throws. listen() returning normally shows that DoInit()
// keeps the exception to itself and turns it into one error line.
TEST_F(ConsentTest, ANativeExceptionIsCaughtAndNoEventFollows) {
    auto& ump = HalvexSDKGoogleUMP::instance();
    ump.SetEuropean(true);
    library().throwOnNextCall("init", "activity gone");
    listen(ump);
    step(3);
    EXPECT_TRUE(events.empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("activity gone"), std::string::npos);
}

// A missing activity class is treated differently from a missing consent class: the exception
// leaves the bridge, and the caller has to handle it. Handles must still be released as the stack
// unwinds.
TEST_F(ConsentTest, AMissingHostActivityPassesToTheCaller) {
    auto& ump = HalvexSDKGoogleUMP::instance();
    runtime().removeClass(engine::native::HalvexNativeSdk::kActivityClassName);
    EXPECT_THROW(ump.DoInit({}, {}, {}), engine::native::NativeException);
    EXPECT_THROW(ump.ShowPrivacyOptionsForm({}, {}), engine::native::NativeException);
    EXPECT_EQ(runtime().liveHandles(), 0u);
}

TEST_F(ConsentTest, EventsRunTheSlotsAsTheyAreWhenTheActionRuns) {
    auto& ump = HalvexSDKGoogleUMP::instance();
    // Never handed to DoInit(); events are delivered to it directly, which makes it stand for a
    // listener that outlived its own init call.
    auto first = std::make_shared<GoogleUMPInitListener>();
    int firstRuns = 0, secondRuns = 0;
    ump.DoInit({}, [&] { ++firstRuns; }, {});
    ump.DoInit({}, [&] { ++secondRuns; }, {});
    step(3);
    // The frames above let the events of both DoInit() calls run out. Zeroing afterwards leaves
    // the counts to the hand-delivered events alone.
    firstRuns = secondRuns = 0;
    runtime().callProxy(first, "onUMPGatherSuccess", {});
    step(3);
    EXPECT_EQ(firstRuns, 0);
    EXPECT_EQ(secondRuns, 1) << "an older listener runs the current slot";

    // Replaced between the event's arrival and its action's run.
    runtime().callProxy(first, "onUMPGatherSuccess", {});
    // Ticks the runtime by itself instead of a whole frame, so the event has arrived while its
    // action still waits. The slot set next must be the one that runs: firstRuns goes from 0 to 10
    // and secondRuns stays at 1.
    engine::Engine::current().system<engine::native::NativeRuntime>().tick();
    ump.gatherSuccessCallback = [&] { firstRuns += 10; };
    step(2);
    EXPECT_EQ(firstRuns, 10);
    EXPECT_EQ(secondRuns, 1);

    ump.gatherSuccessCallback = nullptr;
    runtime().callProxy(first, "onUMPGatherSuccess", {});
    step(3);
    EXPECT_TRUE(errors.empty()) << "an empty slot does nothing";
}

TEST_F(ConsentTest, SingleBridgeAndCreationOnDemand) {
    // An event with no bridge makes one with empty slots.
    auto listener = std::make_shared<GoogleUMPPrivacyListener>();
    // The arguments come in the order of the failure slot, code first and message second, with the
    // number boxed as the host would pass it.
    runtime().callProxy(listener, "onFailed", {engine::native::NativeValue::boxedInt(1), engine::native::NativeValue::text("x")});
    step(3);
    // Read from the slot directly, because the bridge's own instance() could make the object and
    // so hide that the event had not.
    HalvexSDKGoogleUMP* made = SingletonSlot<HalvexSDKGoogleUMP>::instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), HalvexSDKGoogleUMP::kObjectName);

    // The pointer must not be used after the step below, by which time the component's object has
    // been destroyed.
    auto* second = engine::GameObject::create("SceneCopy")->addComponent<HalvexSDKGoogleUMP>();
    (void)second;
    step();
    EXPECT_EQ(&HalvexSDKGoogleUMP::instance(), made);
    EXPECT_EQ(engine::GameObject::find("SceneCopy"), nullptr) << "a second bridge destroys its own object";
}

TEST_F(ConsentTest, TheWindowedFormTakesOneAnswerAndGoesAway) {
    using engine::native::ConsentFormWindow;
    struct Case {
        const char* button;
        bool consented;
    };
    for (const Case& c : {Case{ConsentFormWindow::kConsentButton, true}, Case{ConsentFormWindow::kDeclineButton, false}}) {
        // A list rather than a single flag, so that a form answering twice is noticed. The
        // callback holds it by reference, so the window has to be gone before the loop body ends.
        std::vector<bool> answers;
        ConsentFormWindow::show([&](bool consented) { answers.push_back(consented); });
        step();
        ASSERT_TRUE(tap(c.button)) << c.button;
        // Gives the tapped window a frame to disappear; the lookups by name below expect it and
        // its button to be gone.
        step();
        EXPECT_EQ(answers, std::vector<bool>{c.consented}) << c.button;
        EXPECT_EQ(engine::GameObject::find(ConsentFormWindow::kObjectName), nullptr) << c.button;
        EXPECT_EQ(engine::GameObject::find(c.button), nullptr) << "gone with the answer";
        EXPECT_EQ(answers.size(), 1u);
    }
}

}  // namespace
}  // namespace game::testing
