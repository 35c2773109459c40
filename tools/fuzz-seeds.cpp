// rollbound-fuzz-seeds FILE OUT_DIR [FIRST_LINE]: writes each record of a shipped JSON table as a small
// whole table of its own (OUT_DIR/<file stem>-<n>), for a fuzz corpus. A target that parses a whole table
// per execution mutates a small input far faster than the whole file, and each record still reads as the
// table it came from. The record is found by going down through containers of one member to the first
// holding several: a list gives one-item lists, an object one-member objects, each inside its wrappers
// ({"pictures": {...}} stays around every picture). FIRST_LINE, when given, heads every file (the design
// data target reads the file's name from it).
// Exit 0 with the count written on stdout, 1 when the file cannot be read or is no JSON, 2 on a bad command
// line.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

// Kept in file order, so record n of the table is file n.
using Json = nlohmann::ordered_json;

// The records of `node`, each wrapped as `wrap` wraps the node itself.
void split(const Json& node, const std::function<Json(Json)>& wrap, const std::function<void(const Json&)>& emit) {
    if (node.is_array() && node.size() == 1) {
        split(node.front(), [&wrap](Json inner) { return wrap(Json::array({std::move(inner)})); }, emit);
    } else if (node.is_object() && node.size() == 1) {
        const std::string key = node.begin().key();
        split(node.begin().value(), [&wrap, &key](Json inner) { return wrap(Json::object({{key, std::move(inner)}})); },
              emit);
    } else if (node.is_array()) {
        for (const Json& item : node) emit(wrap(Json::array({item})));
    } else if (node.is_object()) {
        for (const auto& [key, value] : node.items()) emit(wrap(Json::object({{key, value}})));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: rollbound-fuzz-seeds FILE OUT_DIR [FIRST_LINE]\n";
        return 2;
    }
    const fs::path file = argv[1], out = argv[2];
    const std::string head = argc == 4 ? std::string(argv[3]) + "\n" : "";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "rollbound-fuzz-seeds: cannot read " << file.string() << "\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const Json root = Json::parse(text.str(), nullptr, false);
    if (root.is_discarded()) {
        std::cerr << "rollbound-fuzz-seeds: " << file.string() << " does not read as JSON\n";
        return 1;
    }
    std::error_code error;
    fs::create_directories(out, error);
    int count = 0;
    bool written = true;
    split(root, [](Json inner) { return inner; }, [&](const Json& record) {
        std::ofstream seed(out / (file.stem().string() + "-" + std::to_string(count++)), std::ios::binary);
        seed << head << record.dump();
        written = written && static_cast<bool>(seed);
    });
    if (!written) {
        std::cerr << "rollbound-fuzz-seeds: cannot write into " << out.string() << "\n";
        return 1;
    }
    std::cout << count << "\n";
    return 0;
}
