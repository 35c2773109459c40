// The screen audit: every scene of --scene in the window's size after its opening, and every window template
// built alone, through the checks of ScreenAudit, plus each open window's way out. Findings left for screens
// another branch mends are in screen-audit-pending.txt (it may only shrink); findings the game's design asks for
// are in screen-audit-required.txt, each with its reason. Anything else fails, and so does a listed finding that
// is no longer found.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Template.h"
#include "engine/resources/TextTable.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/scenes/Scenes.h"
#include "src/ui/popups/BackPressHandler.h"
#include "src/ui/popups/Popup.h"
#include "src/ui/widgets/PlayerWords.h"
#include "tests/app/ScreenAudit.h"

namespace game {
namespace {
using audit::Finding;
using audit::Kind;

std::set<std::string> listed(const std::string& file) {
    std::ifstream in(std::string(ROLLBOUND_SOURCE_DIR) + "/tests/app/" + file);
    std::set<std::string> keys;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        keys.insert(line.substr(0, line.find(" | ")));  // the reason follows
    }
    return keys;
}

bool lowerContains(std::string text, const std::string& part) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text.find(part) != std::string::npos;
}

class ScreenAudit : public engine::testing::EngineFixture {
protected:
    void freshWorld() {
        engine_.reset();
        engine::PlayerPrefs::close();
        engine::PlayerPrefs::openInMemory();
        engine::Random::initState(12345);
        engine_ = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>(kFrame));
        engine::Screen::setSize(540, 960);
        engine::Texts::load(engine::Texts::defaultFile());
        registerScenes();
    }

    // The newest open window: the back key's receiver when it is one, else any open window.
    Popup* topWindow() {
        const auto& listeners = BackPressHandler::listeners();
        for (auto it = listeners.rbegin(); it != listeners.rend(); ++it)
            if (auto* popup = dynamic_cast<Popup*>(*it); popup && popup->gameObject()->activeInHierarchy()) return popup;
        return nullptr;
    }

    // A visible close: a tappable of the window named for leaving it, or a tap outside that closes it. Then the
    // back key must close it.
    void checkWayOut(const std::string& scene, std::vector<Finding>& out) {
        Popup* popup = topWindow();
        if (!popup) return;
        const std::string path = scene + popup->gameObject()->name();
        bool visibleClose = popup->hideOnTouchOut;
        for (engine::Button* button : popup->gameObject()->getComponentsInChildren<engine::Button>()) {
            const std::string name = button->gameObject()->name();
            if (button->gameObject()->activeInHierarchy() && button->interactable() &&
                (lowerContains(name, "close") || lowerContains(name, "exit") || lowerContains(name, "back") ||
                 lowerContains(name, "cancel") || lowerContains(name, "ok")))
                visibleClose = true;
        }
        if (!visibleClose) out.push_back({path, Kind::NoVisibleClose, "no close button and no tap outside"});
        engine::Ref<engine::GameObject> window(popup->gameObject());
        pressKey(engine::KeyCode::Escape);
        step(60);
        const bool closed = !window || !window->activeInHierarchy() || window->getComponent<Popup>()->isClosing();
        if (!closed) out.push_back({path, Kind::NoWayOut, "the back key leaves it open"});
    }

    std::vector<Finding> auditScene(const std::string& name, const std::set<std::string>& words) {
        freshWorld();
        openNamedScene(name);
        stepSeconds(4);
        engine::LayoutRebuilder::rebuildDirtyLayouts();
        const std::string prefix = "scene " + name + ": ";
        Popup* window = topWindow();
        std::vector<Finding> found = audit::auditCanvases(words, window ? window->transform() : nullptr);
        // The picture sheet is the art table's contact sheet: it captions each picture with its path.
        if (name == "PictureSheet")
            std::erase_if(found, [](const Finding& f) { return f.kind == Kind::NotTableText || f.kind == Kind::IdentifierText; });
        for (Finding& f : found) f.path = prefix + f.path;
        checkWayOut(prefix, found);
        return found;
    }
};

TEST(ScreenAuditWords, IdentifiersAreToldFromWordsAndUnits) {
    const std::pair<const char*, bool> cases[] = {
        {"critHitRecoveryProbability", true}, {"CoinTileRewardCommon", true}, {"Move3Tile", true}, {"Hero21", true},
        {"demo_log_three", true}, {"NormalChest", true}, {"Double", false}, {"10s", false}, {"3h", false}, {"x2", false},
        {"(x2)", false}, {"x0.5", false}, {"1st", false}, {"HP", false}, {"+20%", false}, {"12/30", false},
    };
    for (auto [token, identifier] : cases) EXPECT_EQ(audit::looksLikeIdentifier(token), identifier) << token;
}

TEST(ScreenAuditWords, NoValueOfTheTextTableIsAnIdentifier) {
    for (const auto& [key, value] : engine::TextTable::readFile(engine::Texts::defaultFile())) {
        // An object's name and a colour code, read by no player.
        if (key == "battle.hero.holder" || value.starts_with('#')) continue;
        std::string token;
        for (char c : value + " ") {
            if (c == ' ' || c == '\n') {
                EXPECT_FALSE(audit::looksLikeIdentifier(token)) << key << ": \"" << value << "\"";
                token.clear();
            } else {
                token += c;
            }
        }
    }
}

// A text marked as the player's own words is not held to the table's words nor read for identifiers, but it
// must still fit; the mark switched off holds it to the table again.
TEST_F(ScreenAudit, ThePlayersOwnWordsAreCheckedOnlyForFit) {
    freshWorld();
    const std::set<std::string> words = audit::tableWords();
    const struct {
        const char* shown;
        int mark;  // 0 none, 1 on, -1 added and switched off
        std::set<Kind> found;
    } cases[] = {
        {"Zorgblat", 0, {Kind::NotTableText}},
        {"Zorgblat", 1, {}},
        {"Zorgblat", -1, {Kind::NotTableText}},
        {"xX_Zorg_Xx", 0, {Kind::IdentifierText}},
        {"xX_Zorg_Xx", 1, {}},
        {"Zorgblatzorgblatzorgblatzorgblat", 1, {Kind::TextDoesNotFit}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.shown) + " mark " + std::to_string(c.mark));
        engine::GameObject* root = engine::GameObject::createUi("Root");
        root->rectTransform()->setSizeDelta({400, 100});
        engine::GameObject* go = engine::GameObject::createUi("Name", root->transform());
        go->rectTransform()->setSizeDelta({300, 60});
        auto* text = go->addComponent<engine::Text>();
        text->setFontSize(30);
        PlayerWords::show(text, c.shown, c.mark != 0);
        if (c.mark < 0) PlayerWords::show(text, c.shown, false);
        std::set<Kind> found;
        for (const Finding& f : audit::auditTree(root->transform(), words)) found.insert(f.kind);
        EXPECT_EQ(found, c.found);
        engine::Object::destroy(root);
    }
}

TEST_F(ScreenAudit, EveryScreenAndWindowTemplateReportsOnlyWhatItsListsHold) {
    engine::Debug::setEnabled(false);
    const std::set<std::string> words = audit::tableWords();
    std::vector<Finding> found;

    freshWorld();
    std::vector<std::string> scenes = engine::SceneManager::registeredNames();
    std::vector<std::string> templates;
    for (const std::string& path : engine::Templates::paths())
        if (path.starts_with(std::string(ResourcePaths::kPopups) + "/")) templates.push_back(path);
    for (const std::string& path : templates) {
        engine::GameObject* window = engine::Templates::find(path)->build();
        ASSERT_NE(window, nullptr) << path;
        if (window->rectTransform()) engine::LayoutRebuilder::forceRebuildLayoutImmediate(window->rectTransform());
        for (Finding f : audit::auditTree(window->transform(), words)) {
            f.path = "template " + path + ": " + f.path;
            found.push_back(f);
        }
        engine::Object::destroy(window);
    }
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        for (const Finding& f : auditScene(scene, words)) found.push_back(f);
    }
    engine::Debug::setEnabled(true);

    const std::set<std::string> pending = listed("screen-audit-pending.txt");
    const std::set<std::string> required = listed("screen-audit-required.txt");
    std::map<std::string, int> byKind;
    std::set<std::string> keys;
    std::string unlisted;
    // Every finding with what was seen, to read beside the lists.
    std::ofstream report("screen-audit-findings.txt");
    for (const Finding& f : found) {
        if (!keys.insert(f.key()).second) continue;
        ++byKind[audit::kindName(f.kind)];
        report << f.key() << " | " << f.detail << "\n";
        if (!pending.contains(f.key()) && !required.contains(f.key())) unlisted += f.key() + " | " + f.detail + "\n";
    }
    for (const auto& [kind, count] : byKind) std::cout << "screen audit: " << count << " x " << kind << "\n";
    EXPECT_EQ(unlisted, "") << "findings on no list (all in screen-audit-findings.txt)";
    for (const std::string& key : pending) EXPECT_TRUE(keys.contains(key)) << key << " is mended: strike it from screen-audit-pending.txt";
    for (const std::string& key : required) EXPECT_TRUE(keys.contains(key)) << key << " is no longer found: strike it from screen-audit-required.txt";
    EXPECT_GT(scenes.size(), 50u) << "the walk found the scenes";
    EXPECT_GT(templates.size(), 50u) << "the walk found the windows";
}

}  // namespace
}  // namespace game
