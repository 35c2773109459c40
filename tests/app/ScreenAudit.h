#pragma once
// What a player meets on a screen, checked over the live UI after its opening animations: texts that do not fit
// their rectangles (by the same size estimate the window draws with, Text's 0.55 advance and 1.2 line height)
// or drawn over each other,
// taps that land elsewhere, texts that are not the text table's words (but for those marked as the player's
// own, PlayerWords), placeholder pictures, and open windows without a way out, and the board's tiles or token
// under the head-up display; a caption that runs into its button's edges, a number with nothing beside it that
// says what it counts, and a card with words on it through which what lies under it can be read. Each finding
// names its object by its path from its canvas.
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace game {
class Round;
}

namespace game::audit {

enum class Kind {
    TextDoesNotFit,
    TapsOverlap,
    TextsOverlap,
    TapCovered,
    NotTableText,
    IdentifierText,
    PlaceholderPicture,
    NoWayOut,
    NoVisibleClose,
    BoardCovered,
    CaptionAtEdge,
    BareNumber,
    SeenThrough,
};

const char* kindName(Kind kind);

struct Finding {
    std::string path;
    Kind kind;
    std::string detail;  // what was seen, for the message; not part of the key
    // "path, kind": the line the lists beside the audit hold.
    std::string key() const;
};

// Words of every value of the text table, lower case, for telling table texts from others.
std::set<std::string> tableWords();
// A token of a shown text that reads as a program's name: words glued by case or underscores, letters glued to
// digits (units such as 10s, 3h or x2 are words).
bool looksLikeIdentifier(const std::string& token);

// The static checks over every active canvas: fit, taps, words and pictures. With a tap layer (the open window)
// only its taps are checked: what lies under a window is meant to be out of reach.
std::vector<Finding> auditCanvases(const std::set<std::string>& words, engine::Transform* tapLayer);
// The same checks over one subtree (a template built alone: its taps are checked by rectangles only).
std::vector<Finding> auditTree(engine::Transform* root, const std::set<std::string>& words);

// Every round of the first stage on the open run scene, in order, each set up as the run reaches it and shown
// alone while visit runs (round index, round). False when the scene holds no map of the first stage.
bool forEachRoundOfStage1(const std::function<void(int, Round&)>& visit);
// The shown round's tiles, and the party's token standing on each of them, against every shown picture and
// text of the head-up display hud: a tile or token partly under one is covered.
std::vector<Finding> auditBoardUnderHud(int roundIndex, Round& round, engine::Transform* hud);

}  // namespace game::audit
