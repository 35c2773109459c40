/*
 * Stores arrays, vectors, booleans and 64-bit integers through a preference store that is used
 * here for plain ints and strings. A typed array becomes a byte block, a type tag followed by
 * 4-byte components, saved as Base64 text; booleans and texts have layouts of their own. Reading
 * goes the other way and checks size, encoding, tag and length before it builds a result. Damaged
 * data is logged and read as empty, or as nullopt from TryGetIntArray. None of the setters calls
 * Save, so callers do that after their writes.
 */
#include "src/data/keys/PrefsArrayStore.h"

#include <bit>
#include <exception>

#include "engine/platform/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/platform/Encoding.h"
#include "src/data/keys/SaveKeys.h"

namespace game {
namespace {

using engine::Base64;
using engine::Debug;
using engine::PlayerPrefs;
using engine::Utf8;
using Bytes = std::vector<std::uint8_t>;

// Turns a standard exception thrown by the write into a logged error and false, so that setters
// report failure by their result. Exceptions not derived from std::exception still pass through.
template <class Write>
bool tryWrite(const std::string& key, Write write) {
    try {
        write();
        return true;
    } catch (const std::exception& e) {
        Debug::logError("PrefsArrayStore: cannot write " + key + ": " + e.what());
        return false;
    }
}

// Writes the lowest byte first whatever the machine's own byte order, so 258 is stored as 2, 1, 0,
// 0. readUInt must keep the same order.
void putInt(Bytes& block, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) block.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
// Does no bounds check: callers must have shown that four bytes exist from this position. Each
// byte is widened to unsigned before the shift, because a byte of 128 or more shifted by 24 would
// not fit a signed int.
std::uint32_t readUInt(const Bytes& block, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(block[at + i]) << (8 * i);
    return v;
}

// One element as its float or int components.
template <class T>
struct Components;
// The bit pattern itself is stored, not a rounded or printed number, so a value comes back
// exactly, negative zero included.
template <>
struct Components<float> {
    static constexpr int count = 1;
    static constexpr ArrayType type = ArrayType::Float;
    static void write(Bytes& b, float v) { putInt(b, std::bit_cast<std::uint32_t>(v)); }
    static float read(const Bytes& b, std::size_t at) { return std::bit_cast<float>(readUInt(b, at)); }
};
// Negative numbers pass through the unsigned type and return unchanged: -1 is stored as four bytes
// of 255.
template <>
struct Components<int> {
    static constexpr int count = 1;
    static constexpr ArrayType type = ArrayType::Int32;
    static void write(Bytes& b, int v) { putInt(b, static_cast<std::uint32_t>(v)); }
    static int read(const Bytes& b, std::size_t at) { return static_cast<int>(readUInt(b, at)); }
};
// Shorthand for the multi-component readers below, which step through an element four bytes at a
// time.
float floatAt(const Bytes& b, std::size_t at) { return Components<float>::read(b, at); }
template <>
struct Components<engine::Vector2> {
    // The component count sets both the space reserved on writing and the element size on reading:
    // two components make 8 bytes, with y at offset 4.
    static constexpr int count = 2;
    static constexpr ArrayType type = ArrayType::Vector2;
    static void write(Bytes& b, engine::Vector2 v) {
        Components<float>::write(b, v.x);
        Components<float>::write(b, v.y);
    }
    static engine::Vector2 read(const Bytes& b, std::size_t at) { return {floatAt(b, at), floatAt(b, at + 4)}; }
};
template <>
struct Components<engine::Vector3> {
    static constexpr int count = 3;
    static constexpr ArrayType type = ArrayType::Vector3;
    static void write(Bytes& b, engine::Vector3 v) {
        // The order of this list is part of the saved format and must match the offsets in read: x
        // at 0, y at 4, z at 8.
        for (float f : {v.x, v.y, v.z}) Components<float>::write(b, f);
    }
    static engine::Vector3 read(const Bytes& b, std::size_t at) {
        return {floatAt(b, at), floatAt(b, at + 4), floatAt(b, at + 8)};
    }
};
template <>
struct Components<engine::Quaternion> {
    static constexpr int count = 4;
    static constexpr ArrayType type = ArrayType::Quaternion;
    static void write(Bytes& b, engine::Quaternion q) {
        for (float f : {q.x, q.y, q.z, q.w}) Components<float>::write(b, f);
    }
    static engine::Quaternion read(const Bytes& b, std::size_t at) {
        return {floatAt(b, at), floatAt(b, at + 4), floatAt(b, at + 8), floatAt(b, at + 12)};
    }
};
template <>
struct Components<engine::Color> {
    // A colour takes 16 bytes, the same as a quaternion, so only the type tag keeps one from being
    // read as the other.
    static constexpr int count = 4;
    static constexpr ArrayType type = ArrayType::Color;
    static void write(Bytes& b, engine::Color c) {
        for (float f : {c.r, c.g, c.b, c.a}) Components<float>::write(b, f);
    }
    static engine::Color read(const Bytes& b, std::size_t at) {
        return {floatAt(b, at), floatAt(b, at + 4), floatAt(b, at + 8), floatAt(b, at + 12)};
    }
};

bool storeBytes(const std::string& key, const Bytes& block) {
    // Encoding runs inside the guarded call too, so an exception from it is reported in the same
    // way as one from the store.
    return tryWrite(key, [&] { PlayerPrefs::setString(key, Base64::encode(block)); });
}

// Shared ending of the two limit messages, for example "12 items, more than the 10 allowed".
std::string tooLong(std::size_t size, std::string_view what, std::size_t limit) {
    return std::to_string(size) + " " + std::string(what) + ", more than the " + std::to_string(limit) + " allowed";
}

// The limit applies to the text as stored, before decoding, so an oversized value is refused
// before any block is allocated for it.
bool storedTextFits(const std::string& key, std::string_view text) {
    if (text.size() <= PrefsArrayStore::kMaxStoredBytes) return true;
    Debug::logError("PrefsArrayStore: the text under " + key + " holds " + tooLong(text.size(), "bytes", PrefsArrayStore::kMaxStoredBytes));
    return false;
}

// Checked on writing and again on reading, since a stored block may claim more items than a setter
// here would accept.
bool lengthFits(const std::string& key, std::size_t length) {
    if (length <= PrefsArrayStore::kMaxArrayLength) return true;
    Debug::logError("PrefsArrayStore: the array under " + key + " holds " + tooLong(length, "items", PrefsArrayStore::kMaxArrayLength));
    return false;
}

// Both causes of failure are logged here, so callers only have to pass the missing result on.
std::optional<Bytes> decodeStored(const std::string& key, std::string_view text) {
    if (!storedTextFits(key, text)) return std::nullopt;
    auto block = Base64::decode(text);
    if (!block) Debug::logError("PrefsArrayStore: the text under " + key + " is not Base64");
    return block;
}

template <class T>
bool setTyped(const std::string& key, const std::vector<T>& array) {
    using C = Components<T>;
    if (!lengthFits(key, array.size())) return false;
    Bytes block;
    // One tag byte plus four bytes for each component: three Vector2 values take 1 + 4 x 2 x 3 =
    // 25 bytes. An empty array still stores its tag, which keeps it distinct from a missing key.
    block.reserve(1 + 4 * C::count * array.size());
    block.push_back(static_cast<std::uint8_t>(C::type));
    for (const T& v : array) C::write(block, v);
    return storeBytes(key, block);
}

// nullopt: the key holds a block that cannot be read as T (logged). Missing key: empty.
template <class T>
std::optional<std::vector<T>> tryGetTyped(const std::string& key) {
    using C = Components<T>;
    // A missing key is a normal state, not damage, so it gives an empty array and logs nothing.
    if (!PlayerPrefs::hasKey(key)) return std::vector<T>{};
    auto block = decodeStored(key, PlayerPrefs::getString(key));
    if (!block) return std::nullopt;
    const std::size_t elementSize = 4 * C::count;
    // The tag byte is left out of the division: a 25-byte block holds 24 / 8 = 3 Vector2 values,
    // while a 24-byte one leaves 23 and is refused. The empty test must come first, because size()
    // - 1 would wrap round for an empty block.
    if (block->empty() || (block->size() - 1) % elementSize != 0) {
        Debug::logError("PrefsArrayStore: array block of a wrong length under " + key);
        return std::nullopt;
    }
    // The length alone cannot tell types apart: floats and ints both take four bytes, and reading
    // one as the other would give meaningless numbers.
    if ((*block)[0] != static_cast<std::uint8_t>(C::type)) {
        Debug::logError("PrefsArrayStore: " + key + " does not hold an array of type " + arrayTypeName(C::type));
        return std::nullopt;
    }
    std::vector<T> array;
    const std::size_t n = (block->size() - 1) / elementSize;
    if (!lengthFits(key, n)) return std::nullopt;
    array.reserve(n);
    // Elements start after the tag, so the offset of element i is 1 + i x elementSize; the length
    // test above guarantees that the last read stays inside the block.
    for (std::size_t i = 0; i < n; ++i) array.push_back(C::read(*block, 1 + i * elementSize));
    return array;
}

// Folds damage and a missing key into one empty result for the getters that cannot report the
// difference.
template <class T>
std::vector<T> getTyped(const std::string& key) {
    auto array = tryGetTyped<T>(key);
    return array ? std::move(*array) : std::vector<T>{};
}

// The default fills in only for a missing key; a key holding damaged data goes to the getter and
// comes back empty instead. A negative size gives no items, as casting it directly would ask for
// an enormous vector.
template <class T, class Get>
std::vector<T> getOrDefault(const std::string& key, const T& defaultValue, int defaultSize, Get get) {
    if (!PlayerPrefs::hasKey(key)) return std::vector<T>(static_cast<std::size_t>(defaultSize > 0 ? defaultSize : 0), defaultValue);
    return get(key);
}

// Length of UTF-8 text in 16-bit units, or nullopt when it is not UTF-8.
std::optional<std::size_t> utf16Length(std::string_view text) {
    // Validity is tested before counting, so a length is only ever taken from well-formed text.
    if (!Utf8::isValid(text)) return std::nullopt;
    return Utf8::utf16Length(text);
}

// The byte length of the first `units` 16-bit units of text, or nullopt when the text is shorter.
std::optional<std::size_t> bytesOfUnits(std::string_view text, std::size_t units) {
    const std::size_t bytes = Utf8::prefixOfUtf16Units(text, units);
    // The prefix is counted again because it can come out short when the text ends early; a count
    // different from the one asked for means that the stored lengths and texts do not match.
    if (Utf8::utf16Length(text.substr(0, bytes)) != units) return std::nullopt;
    return bytes;
}

}  // namespace

// Names used in log messages; a value without a case gives "Unknown".
const char* arrayTypeName(ArrayType type) {
    switch (type) {
        case ArrayType::Float: return "Float";
        case ArrayType::Int32: return "Int32";
        case ArrayType::Bool: return "Bool";
        case ArrayType::String: return "String";
        case ArrayType::Vector2: return "Vector2";
        case ArrayType::Vector3: return "Vector3";
        case ArrayType::Quaternion: return "Quaternion";
        case ArrayType::Color: return "Color";
    }
    return "Unknown";
}

bool PrefsArrayStore::SetBool(const std::string& name, bool value) {
    return tryWrite(name, [&] { PlayerPrefs::setInt(name, value ? 1 : 0); });
}
// Only a stored 1 reads as true; another number reads as false, also in the overload with a
// default.
bool PrefsArrayStore::GetBool(const std::string& name) { return PlayerPrefs::getInt(name, 0) == 1; }
bool PrefsArrayStore::GetBool(const std::string& name, bool defaultValue) {
    return PlayerPrefs::getInt(name, defaultValue ? 1 : 0) == 1;
}

// Splits the value into two 32-bit halves under two suffixed keys: 4294967298 is stored as low 2
// and high 1. Nothing is written under the bare key, so testing that key does not show whether a
// long was saved.
bool PrefsArrayStore::SetLong(const std::string& key, std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    return tryWrite(key, [&] {
        PlayerPrefs::setInt(key + std::string(SaveKeys::kLongLowSuffix), static_cast<int>(static_cast<std::uint32_t>(bits)));
        PlayerPrefs::setInt(key + std::string(SaveKeys::kLongHighSuffix), static_cast<int>(static_cast<std::uint32_t>(bits >> 32)));
    });
}
std::int64_t PrefsArrayStore::GetLong(const std::string& key, std::int64_t defaultValue) {
    // The default is split in the same way as a stored value, so that two missing halves join back
    // into exactly the default.
    const auto defaultBits = static_cast<std::uint64_t>(defaultValue);
    // Each half goes through the unsigned 32-bit type; a negative low half widened as signed would
    // overwrite the high half with ones when the two are joined.
    const auto low = static_cast<std::uint32_t>(PlayerPrefs::getInt(
        key + std::string(SaveKeys::kLongLowSuffix), static_cast<int>(static_cast<std::uint32_t>(defaultBits))));
    const auto high = static_cast<std::uint32_t>(PlayerPrefs::getInt(
        key + std::string(SaveKeys::kLongHighSuffix), static_cast<int>(static_cast<std::uint32_t>(defaultBits >> 32))));
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(high) << 32) | low);
}

// A single vector, quaternion or colour is saved as a plain float array with the Float tag. It
// must be read by the matching single getter, since the array getters of those types refuse that
// tag.
bool PrefsArrayStore::SetVector2(const std::string& key, Vector2 v) { return SetFloatArray(key, {v.x, v.y}); }
bool PrefsArrayStore::SetVector3(const std::string& key, Vector3 v) { return SetFloatArray(key, {v.x, v.y, v.z}); }
bool PrefsArrayStore::SetQuaternion(const std::string& key, Quaternion q) { return SetFloatArray(key, {q.x, q.y, q.z, q.w}); }
bool PrefsArrayStore::SetColor(const std::string& key, Color c) { return SetFloatArray(key, {c.r, c.g, c.b, c.a}); }

// A missing, damaged or too short array gives a default-constructed vector. Extra floats are
// ignored, as only a minimum length is tested.
PrefsArrayStore::Vector2 PrefsArrayStore::GetVector2(const std::string& key) {
    const auto f = GetFloatArray(key);
    return f.size() < 2 ? Vector2() : Vector2(f[0], f[1]);
}
PrefsArrayStore::Vector3 PrefsArrayStore::GetVector3(const std::string& key) {
    const auto f = GetFloatArray(key);
    return f.size() < 3 ? Vector3() : Vector3(f[0], f[1], f[2]);
}
// Falls back to the identity rotation, not to four zeros, which would not be a valid rotation.
PrefsArrayStore::Quaternion PrefsArrayStore::GetQuaternion(const std::string& key) {
    const auto f = GetFloatArray(key);
    return f.size() < 4 ? Quaternion::identity() : Quaternion{f[0], f[1], f[2], f[3]};
}
// Falls back to zero in all four channels, alpha included, which is fully transparent black.
PrefsArrayStore::Color PrefsArrayStore::GetColor(const std::string& key) {
    const auto f = GetFloatArray(key);
    return f.size() < 4 ? Color{0, 0, 0, 0} : Color{f[0], f[1], f[2], f[3]};
}
// The given default stands in only for a missing key. If the key exists but cannot be read, the
// result is the plain getter's own fallback, not d; the three overloads below work alike.
PrefsArrayStore::Vector2 PrefsArrayStore::GetVector2(const std::string& key, Vector2 d) {
    return PlayerPrefs::hasKey(key) ? GetVector2(key) : d;
}
PrefsArrayStore::Vector3 PrefsArrayStore::GetVector3(const std::string& key, Vector3 d) {
    return PlayerPrefs::hasKey(key) ? GetVector3(key) : d;
}
PrefsArrayStore::Quaternion PrefsArrayStore::GetQuaternion(const std::string& key, Quaternion d) {
    return PlayerPrefs::hasKey(key) ? GetQuaternion(key) : d;
}
PrefsArrayStore::Color PrefsArrayStore::GetColor(const std::string& key, Color d) {
    return PlayerPrefs::hasKey(key) ? GetColor(key) : d;
}

// The vector's element type selects the Components specialisation, and with it the tag and layout,
// for this and the next five setters.
bool PrefsArrayStore::SetFloatArray(const std::string& key, const std::vector<float>& a) { return setTyped(key, a); }
bool PrefsArrayStore::SetIntArray(const std::string& key, const std::vector<int>& a) { return setTyped(key, a); }
bool PrefsArrayStore::SetVector2Array(const std::string& key, const std::vector<Vector2>& a) { return setTyped(key, a); }
bool PrefsArrayStore::SetVector3Array(const std::string& key, const std::vector<Vector3>& a) { return setTyped(key, a); }
bool PrefsArrayStore::SetQuaternionArray(const std::string& key, const std::vector<Quaternion>& a) { return setTyped(key, a); }
bool PrefsArrayStore::SetColorArray(const std::string& key, const std::vector<Color>& a) { return setTyped(key, a); }

std::vector<float> PrefsArrayStore::GetFloatArray(const std::string& key) { return getTyped<float>(key); }
std::vector<int> PrefsArrayStore::GetIntArray(const std::string& key) { return getTyped<int>(key); }
std::vector<PrefsArrayStore::Vector2> PrefsArrayStore::GetVector2Array(const std::string& key) { return getTyped<Vector2>(key); }
std::vector<PrefsArrayStore::Vector3> PrefsArrayStore::GetVector3Array(const std::string& key) { return getTyped<Vector3>(key); }
std::vector<PrefsArrayStore::Quaternion> PrefsArrayStore::GetQuaternionArray(const std::string& key) {
    return getTyped<Quaternion>(key);
}
std::vector<PrefsArrayStore::Color> PrefsArrayStore::GetColorArray(const std::string& key) { return getTyped<Color>(key); }
// Unlike the other array getters it keeps the two cases apart: an empty array for a missing key,
// nullopt for data that is present but unreadable.
std::optional<std::vector<int>> PrefsArrayStore::TryGetIntArray(const std::string& key) { return tryGetTyped<int>(key); }

// The lambda picks the one-argument overload; the bare name GetFloatArray is overloaded and could
// not be deduced as a template argument. The overloads below follow the same pattern.
std::vector<float> PrefsArrayStore::GetFloatArray(const std::string& key, float d, int size) {
    return getOrDefault(key, d, size, [](const std::string& k) { return GetFloatArray(k); });
}
std::vector<int> PrefsArrayStore::GetIntArray(const std::string& key, int d, int size) {
    return getOrDefault(key, d, size, [](const std::string& k) { return GetIntArray(k); });
}
std::vector<PrefsArrayStore::Vector2> PrefsArrayStore::GetVector2Array(const std::string& key, Vector2 d, int size) {
    return getOrDefault(key, d, size, [](const std::string& k) { return GetVector2Array(k); });
}
std::vector<PrefsArrayStore::Vector3> PrefsArrayStore::GetVector3Array(const std::string& key, Vector3 d, int size) {
    return getOrDefault(key, d, size, [](const std::string& k) { return GetVector3Array(k); });
}
std::vector<PrefsArrayStore::Quaternion> PrefsArrayStore::GetQuaternionArray(const std::string& key, Quaternion d, int size) {
    return getOrDefault(key, d, size, [](const std::string& k) { return GetQuaternionArray(k); });
}
std::vector<PrefsArrayStore::Color> PrefsArrayStore::GetColorArray(const std::string& key, Color d, int size) {
    return getOrDefault(key, d, size, [](const std::string& k) { return GetColorArray(k); });
}
std::vector<bool> PrefsArrayStore::GetBoolArray(const std::string& key, bool d, int size) {
    return getOrDefault(key, d, size, [](const std::string& k) { return GetBoolArray(k); });
}
std::vector<std::string> PrefsArrayStore::GetStringArray(const std::string& key, const std::string& d, int size) {
    return getOrDefault(key, d, size, [](const std::string& k) { return GetStringArray(k); });
}

// Layout: the tag, a 4-byte item count, then one bit per item. Ten items take 5 + 2 = 7 bytes. The
// count is stored because the unused bits of the last byte look just like false items.
bool PrefsArrayStore::SetBoolArray(const std::string& key, const std::vector<bool>& array) {
    if (!lengthFits(key, array.size())) return false;
    Bytes block;
    block.reserve(5 + (array.size() + 7) / 8);
    block.push_back(static_cast<std::uint8_t>(ArrayType::Bool));
    putInt(block, static_cast<std::uint32_t>(array.size()));
    // The bit bytes must start at zero, as the loop below only ever sets bits.
    block.resize(5 + (array.size() + 7) / 8, 0);
    // Items fill each byte from its lowest bit: item 9 lands in byte 5 + 1 = 6, at bit 1.
    for (std::size_t i = 0; i < array.size(); ++i)
        if (array[i]) block[5 + i / 8] |= static_cast<std::uint8_t>(1u << (i % 8));
    return storeBytes(key, block);
}

std::vector<bool> PrefsArrayStore::GetBoolArray(const std::string& key) {
    if (!PlayerPrefs::hasKey(key)) return {};
    auto block = decodeStored(key, PlayerPrefs::getString(key));
    if (!block) return {};
    // Five bytes are the tag and the count; without this test, reading the count at offset 1 could
    // run past the block.
    if (block->size() < 5) {
        Debug::logError("PrefsArrayStore: boolean array block too short under " + key);
        return {};
    }
    if ((*block)[0] != static_cast<std::uint8_t>(ArrayType::Bool)) {
        Debug::logError("PrefsArrayStore: " + key + " does not hold a boolean array");
        return {};
    }
    // A count beyond the stored bits (or negative) is damage, not a size to allocate.
    const auto count = static_cast<std::int32_t>(readUInt(*block, 1));
    // A 7-byte block has two bytes of bits, so a count above 16 is refused. The sign is tested
    // first, because a negative count would turn into a huge one in the cast.
    if (count < 0 || static_cast<std::size_t>(count) > 8 * (block->size() - 5)) {
        Debug::logError("PrefsArrayStore: impossible boolean count under " + key);
        return {};
    }
    if (!lengthFits(key, static_cast<std::size_t>(count))) return {};
    std::vector<bool> array(static_cast<std::size_t>(count));
    // Uses the same byte and bit positions as SetBoolArray; the two have to change together.
    for (std::size_t i = 0; i < array.size(); ++i) array[i] = ((*block)[5 + i / 8] >> (i % 8)) & 1;
    return array;
}

// Stores a Base64 block of the tag and one length per text, then the separator, then all the texts
// joined without gaps. Lengths count 16-bit units, not bytes: "ab" and "é" give lengths 2 and 1
// although the joined text takes four bytes in UTF-8. A single unacceptable text refuses the whole
// array before anything is written, so the earlier value stays.
bool PrefsArrayStore::SetStringArray(const std::string& key, const std::vector<std::string>& array) {
    if (!lengthFits(key, array.size())) return false;
    Bytes lengths;
    lengths.reserve(1 + array.size());
    lengths.push_back(static_cast<std::uint8_t>(ArrayType::String));
    std::string texts;
    for (const std::string& text : array) {
        const auto units = utf16Length(text);
        if (!units) {
            Debug::logError("PrefsArrayStore: a text that is not UTF-8 for " + key);
            return false;
        }
        // Each length has to fit in one byte, which makes 255 units the longest text.
        if (*units >= 256) {
            Debug::logError("PrefsArrayStore: a text of 256 or more characters for " + key);
            return false;
        }
        lengths.push_back(static_cast<std::uint8_t>(*units));
        texts += text;
    }
    // The texts go in unencoded and may contain the separator themselves, since the reader splits
    // at the first one, right after the length block.
    return tryWrite(key, [&] { PlayerPrefs::setString(key, Base64::encode(lengths) + SaveKeys::kTextArraySeparator + texts); });
}

std::vector<std::string> PrefsArrayStore::GetStringArray(const std::string& key) {
    if (!PlayerPrefs::hasKey(key)) return {};
    const std::string stored = PlayerPrefs::getString(key);
    if (!storedTextFits(key, stored)) return {};
    const auto separator = stored.find(SaveKeys::kTextArraySeparator);
    // Even an empty array's block, the tag alone, encodes to four characters, so a separator at
    // position 3 or earlier cannot follow a valid block.
    if (separator == std::string::npos || separator <= 3) {
        Debug::logError("PrefsArrayStore: no text array length block under " + key);
        return {};
    }
    auto lengths = decodeStored(key, std::string_view(stored).substr(0, separator));
    if (!lengths) return {};
    if (lengths->empty() || (*lengths)[0] != static_cast<std::uint8_t>(ArrayType::String)) {
        Debug::logError("PrefsArrayStore: " + key + " does not hold a text array");
        return {};
    }
    // The byte taken off is the tag; each byte after it stands for one text.
    if (!lengthFits(key, lengths->size() - 1)) return {};
    std::vector<std::string> array;
    std::string_view rest = std::string_view(stored).substr(separator + 1);
    // Starts at 1 to skip the tag. Texts are cut from the front of the remaining view in stored
    // order, so one wrong length would shift all that follow; a failure therefore drops the whole
    // array and not just one text.
    for (std::size_t i = 1; i < lengths->size(); ++i) {
        const auto bytes = bytesOfUnits(rest, (*lengths)[i]);
        if (!bytes) {
            Debug::logError("PrefsArrayStore: a text runs past the end of the array under " + key);
            return {};
        }
        // Copies the piece out, because the view points into the local stored string and would
        // dangle after the return.
        array.emplace_back(rest.substr(0, *bytes));
        rest.remove_prefix(*bytes);
    }
    return array;
}

// A diagnostic that only writes to the log. It returns without a message when the block cannot be
// decoded or is empty.
void PrefsArrayStore::ShowArrayType(const std::string& key) {
    std::string stored = PlayerPrefs::getString(key);
    // A text array's block is the part before its separator.
    if (const auto separator = stored.find(SaveKeys::kTextArraySeparator); separator != std::string::npos) stored.resize(separator);
    const auto block = Base64::decode(stored);
    if (!block || block->empty()) return;
    const auto type = (*block)[0];
    Debug::log("PrefsArrayStore: " + key + " holds " +
               (type <= 7 ? arrayTypeName(static_cast<ArrayType>(type)) : "an unknown array type"));
}

// Reports a failed save as false and not as an exception. Values set before the failure are not
// rolled back here.
bool PrefsArrayStore::Save() {
    try {
        PlayerPrefs::save();
        return true;
    } catch (const std::exception& e) {
        // A refusal by the disk has been reported by the store, once for a run of them.
        if (!PlayerPrefs::saveFailing())
            Debug::logError(std::string("PrefsArrayStore: the store refused to save: ") + e.what());
        return false;
    }
}

}  // namespace game
