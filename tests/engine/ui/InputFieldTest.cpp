/*
 * Drives one InputField with simulated taps, typing and key presses, then checks the text it
 * holds, what its label and placeholder show, and the events it raises. The fixture builds a
 * canvas with the field and a second image to tap, and two listeners record the events in lists
 * that the tests compare whole. Typed text reaches the field only while it is focused, so tests
 * call focus() before they expect typing to land. Tests that loop over cases reuse one field, so
 * each round resets the text silently and clears any list it is about to check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "UiTestKit.h"

using namespace engine;

namespace {

// Game code that polls the back key.
class BackKeyProbe : public Behaviour {
public:
    // Goes up by one for each update in which the back key reads as down, so 0 after a press means
    // the press was kept from game code.
    int seen = 0;
    void update() override { seen += Input::backKeyDown() ? 1 : 0; }
};

class InputFields : public engine::testing::EngineFixture {
protected:
    InputFields() {
        GameObject* root = uikit::canvas();
        GameObject* go = uikit::image(root, "Name", {540, 960}, {600, 100})->gameObject();
        field = go->addComponent<InputField>();
        label = uikit::box(go, "Label", {300, 50}, {580, 80})->addComponent<Text>();
        placeholder = uikit::box(go, "Hint", {300, 50}, {580, 80})->addComponent<Text>();
        placeholder->setText("Your name");
        field->setTextComponent(label);
        field->setPlaceholder(placeholder);
        // Far below or above the field on the y axis (300 against 960, each 100 high), so a tap
        // here cannot land on the field.
        uikit::image(root, "Elsewhere", {540, 300}, {200, 100});
        probe = GameObject::create("Probe")->addComponent<BackKeyProbe>();
        field->onValueChanged.addListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.addListener([this](const std::string& t) { ends.push_back(t); });
        step();
    }
    // The field's last end of editing (the world going away) must still find the lists here.
    ~InputFields() override { engine_.reset(); }

    // A failed ASSERT here returns from focus() only; the calling test records the failure but
    // carries on.
    void focus() {
        ASSERT_TRUE(tap("Name"));
        ASSERT_TRUE(field->isFocused());
    }

    InputField* field;
    Text* label;
    Text* placeholder;
    BackKeyProbe* probe;
    // The listeners write here through `this`. Members of this class are destroyed before the
    // inherited engine_, which is why the destructor resets engine_ first.
    std::vector<std::string> changes, ends;
};

TEST_F(InputFields, ATapFocusesAndTypedTextShowsInTheLabel) {
    // Dropped, not kept for later: after focus the field holds only what is typed next.
    type("ignored");
    EXPECT_EQ(field->text(), "") << "nothing is taken before the field is focused";
    EXPECT_FALSE(Input::textInputActive());
    EXPECT_TRUE(placeholder->enabled());

    focus();
    EXPECT_TRUE(Input::textInputActive());
    type("Zoë 日本");
    EXPECT_EQ(field->text(), "Zoë 日本");
    EXPECT_EQ(label->text(), "Zoë 日本");
    EXPECT_FALSE(placeholder->enabled());
    EXPECT_EQ(changes, std::vector<std::string>{"Zoë 日本"}) << "one change for a frame's typing";
}

struct TypingCase {
    const char* start;
    const char* typed;
    const char* result;
};

TEST_F(InputFields, TypingAndBackspaceWorkOnWholeCharacters) {
    // A backspace removes one whole code point, whatever its length in UTF-8: three bytes for 本,
    // four for the emoji. The row starting from "ab" goes abc, ab, a, ad. The literals "\xff" "b"
    // are split because a hex escape takes in every hex digit after it, and b is one.
    const TypingCase cases[] = {
        {"", "abc", "abc"},
        {"Zoë", "\b", "Zo"},
        {"日本", "\b", "日"},
        {"a😀", "\b", "a"},
        {"", "\b", ""},
        {"ab", "c\b\bd", "ad"},        // in the order typed
        {"a", "\t\x7f", "a"},          // control characters are not text
        {"a", "\xff" "b", "a\xEF\xBF\xBD" "b"},  // a broken byte becomes U+FFFD, never stored as is
    };
    focus();
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "start \"" << c.start << "\" typed \"" << c.typed << "\"");
        // Set silently and cleared after, so `changes` holds only what the typing caused.
        field->setTextWithoutNotify(c.start);
        changes.clear();
        type(c.typed);
        EXPECT_EQ(field->text(), c.result);
        EXPECT_EQ(label->text(), c.result);
        // No event is due when the text ends as it began, as with a backspace in an empty field.
        // Four characters that turn "ab" into "ad" still give one. The std::string makes this a
        // comparison of contents, not of pointers.
        EXPECT_EQ(changes.size(), std::string(c.start) == c.result ? 0u : 1u);
    }
    // The table sends backspace as a typed character; here only the key press does the erasing.
    field->setTextWithoutNotify("né");
    pressKey(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "n") << "the key itself";
    EXPECT_TRUE(field->isFocused());
}

struct LimitCase {
    int limit;
    const char* typed;
    const char* result;
};

TEST_F(InputFields, TheCharacterLimitCountsUtf16Units) {
    // A limit of 0 means no limit. With limit 3, a (1) and the emoji (2) fill it and b is refused.
    // With limit 2, the emoji would make 3 and is refused, then b brings the count to 2.
    const LimitCase cases[] = {
        {3, "abcd", "abc"},
        {3, "éèêë", "éèê"},
        {3, "a😀b", "a😀"},   // the emoji is two units
        {2, "a😀b", "ab"},    // refused whole; what fits after it still goes in
        {0, "abcdefgh", "abcdefgh"},
    };
    focus();
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "limit " << c.limit << " typed " << c.typed);
        field->setCharacterLimit(0);
        // The text is emptied before the new limit is set, so the limit acts on the typing alone
        // and has no text from the last round to cut.
        field->setTextWithoutNotify("");
        field->setCharacterLimit(c.limit);
        type(c.typed);
        EXPECT_EQ(field->text(), c.result);
    }
    field->setCharacterLimit(0);
    field->setText("héllo wörld");
    // Forgets the event from setText, so the one recorded next comes from the cut.
    changes.clear();
    field->setCharacterLimit(4);
    EXPECT_EQ(field->text(), "héll") << "a lower limit cuts the text";
    EXPECT_EQ(changes, std::vector<std::string>{"héll"});
    // The limit is still 4: a and one emoji make 3 units, and the second emoji would make 5, so it
    // is left out whole.
    field->setText("a😀😀");
    EXPECT_EQ(field->text(), "a😀") << "never half a character";
    EXPECT_EQ(InputField::utf16Length("a😀é"), 4);
}

TEST_F(InputFields, ValueChangedComesOncePerChangeAndAListenerMayWriteBack) {
    field->setText("abc");
    field->setText("abc");
    // Changes the text with no event, so the list below goes straight from "abc" to "x". The
    // repeated "abc" adds nothing either.
    field->setTextWithoutNotify("quiet");
    field->setText("x");
    EXPECT_EQ(changes, (std::vector<std::string>{"abc", "x"}));

    // The nickname popup's habit: rewrite what was typed and put it back.
    field->setTextWithoutNotify("");
    // Takes the text by value because it edits it. Its setText raises the event again from inside
    // the first one; the second time the text has no space left, so setText gets the value already
    // held and raises nothing, which ends the recursion.
    field->onValueChanged.addListener([this](std::string t) {
        for (char& ch : t)
            if (ch == ' ') ch = '_';
        field->setText(t);
    });
    changes.clear();
    focus();
    type("a b");
    EXPECT_EQ(field->text(), "a_b");
    EXPECT_EQ(label->text(), "a_b");
    // The recording listener was added first, so it hears "a b" before the rewrite and "a_b" from
    // the nested event.
    EXPECT_EQ(changes, (std::vector<std::string>{"a b", "a_b"}));
}

enum class Ending { ReturnKey, ReturnTyped, TapElsewhere, BackKey, SwitchedOff, NotInteractable };

TEST_F(InputFields, EditingEndsOnceByEveryRoute) {
    const Ending endings[] = {Ending::ReturnKey,  Ending::ReturnTyped, Ending::TapElsewhere,
                              Ending::BackKey,    Ending::SwitchedOff, Ending::NotInteractable};
    for (Ending ending : endings) {
        SCOPED_TRACE(static_cast<int>(ending));
        field->setTextWithoutNotify("");
        ends.clear();
        probe->seen = 0;
        focus();
        type("ab");
        switch (ending) {
            case Ending::ReturnKey: pressKey(KeyCode::Return); break;
            // The newline arrives inside typed text, not as a key press, and must end editing
            // before c and d are looked at.
            case Ending::ReturnTyped: type("\ncd"); break;  // what follows the Return is not taken
            case Ending::TapElsewhere: ASSERT_TRUE(tap("Elsewhere")); break;
            case Ending::BackKey: pressKey(KeyCode::Escape); break;
            case Ending::SwitchedOff: field->gameObject()->setActive(false); break;
            case Ending::NotInteractable: field->setInteractable(false); break;
        }
        EXPECT_FALSE(field->isFocused());
        EXPECT_FALSE(Input::textInputActive());
        EXPECT_EQ(ends, std::vector<std::string>{"ab"});
        EXPECT_EQ(probe->seen, 0) << "the back key that ended editing is the field's";
        // Undoes the SwitchedOff and NotInteractable routes. Being usable again must not bring
        // focus back: "zz" is not taken and no second end is raised.
        field->gameObject()->setActive(true);
        field->setInteractable(true);
        step();
        type("zz");
        EXPECT_EQ(field->text(), "ab");
        EXPECT_EQ(ends.size(), 1u);
    }
}

TEST_F(InputFields, TheBackKeyReachesTheGameWhenNoFieldIsEditing) {
    focus();
    // Return ends the editing first, so the Escape that follows belongs to the game and is counted
    // once.
    pressKey(KeyCode::Return);
    pressKey(KeyCode::Escape);
    EXPECT_EQ(probe->seen, 1);
}

}  // namespace
