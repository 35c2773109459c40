#pragma once
// Richer values in the preference store: booleans, 64-bit integers, vectors, quaternions, colours and
// typed arrays. An array is a byte block that starts with its ArrayType, stored as Base64 text:
//   numeric (Float, Int32, Vector2, Vector3, Quaternion, Color): the type byte, then every component as
//     4 little-endian bytes (IEEE single or two's-complement int32); the count follows from the length;
//   Bool: the type byte, the count as int32, then the bits, element i at bit i % 8 of byte 5 + i / 8;
//   String: Base64 of [type byte, length of each text in 16-bit units (0-255)], the separator
//     SaveKeys::kTextArraySeparator, then the texts one after another.
// A boolean is the int 1 or 0; a 64-bit integer is two ints under the key plus each half's suffix.
//
// Set… returns false when the value could not be written (nothing else changes). Readers never throw:
// a block that cannot be used (bad Base64, wrong type or length, impossible count) is logged with its key
// and reads as an empty array. Nothing here saves the store; call Save().
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/render/Color.h"

namespace game {

enum class ArrayType : std::uint8_t { Float = 0, Int32 = 1, Bool = 2, String = 3, Vector2 = 4, Vector3 = 5, Quaternion = 6, Color = 7 };
const char* arrayTypeName(ArrayType type);

class PrefsArrayStore {
public:
    // No array the game keeps comes near these. Longer arrays are not written (false, logged) and a stored
    // block beyond them is refused like any unusable block, its size named in the log.
    static constexpr std::size_t kMaxArrayLength = 65536;
    static constexpr std::size_t kMaxStoredBytes = 2u * 1024 * 1024;

    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;
    using Quaternion = engine::Quaternion;
    using Color = engine::Color;

    static bool SetBool(const std::string& name, bool value);
    // True only for a stored 1.
    static bool GetBool(const std::string& name);
    static bool GetBool(const std::string& name, bool defaultValue);

    // Both halves are written, or false.
    static bool SetLong(const std::string& key, std::int64_t value);
    // Each missing half takes the matching half of defaultValue.
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0);

    static bool SetVector2(const std::string& key, Vector2 value);
    static bool SetVector3(const std::string& key, Vector3 value);
    static bool SetQuaternion(const std::string& key, Quaternion value);
    static bool SetColor(const std::string& key, Color value);
    // Too few stored components give zero vectors, the identity quaternion and the colour (0, 0, 0, 0).
    static Vector2 GetVector2(const std::string& key);
    static Vector3 GetVector3(const std::string& key);
    static Quaternion GetQuaternion(const std::string& key);
    static Color GetColor(const std::string& key);
    // defaultValue only when the key is missing.
    static Vector2 GetVector2(const std::string& key, Vector2 defaultValue);
    static Vector3 GetVector3(const std::string& key, Vector3 defaultValue);
    static Quaternion GetQuaternion(const std::string& key, Quaternion defaultValue);
    static Color GetColor(const std::string& key, Color defaultValue);

    static bool SetFloatArray(const std::string& key, const std::vector<float>& array);
    static bool SetIntArray(const std::string& key, const std::vector<int>& array);
    static bool SetVector2Array(const std::string& key, const std::vector<Vector2>& array);
    static bool SetVector3Array(const std::string& key, const std::vector<Vector3>& array);
    static bool SetQuaternionArray(const std::string& key, const std::vector<Quaternion>& array);
    static bool SetColorArray(const std::string& key, const std::vector<Color>& array);
    static bool SetBoolArray(const std::string& key, const std::vector<bool>& array);
    // False (nothing written) for a text of 256 or more 16-bit units or one that is not UTF-8.
    static bool SetStringArray(const std::string& key, const std::vector<std::string>& array);

    // Empty when the key is missing or its block is unusable.
    static std::vector<float> GetFloatArray(const std::string& key);
    static std::vector<int> GetIntArray(const std::string& key);
    static std::vector<Vector2> GetVector2Array(const std::string& key);
    static std::vector<Vector3> GetVector3Array(const std::string& key);
    static std::vector<Quaternion> GetQuaternionArray(const std::string& key);
    static std::vector<Color> GetColorArray(const std::string& key);
    static std::vector<bool> GetBoolArray(const std::string& key);
    static std::vector<std::string> GetStringArray(const std::string& key);
    // A missing key gives defaultSize copies of defaultValue; otherwise as above.
    static std::vector<float> GetFloatArray(const std::string& key, float defaultValue, int defaultSize);
    static std::vector<int> GetIntArray(const std::string& key, int defaultValue, int defaultSize);
    static std::vector<Vector2> GetVector2Array(const std::string& key, Vector2 defaultValue, int defaultSize);
    static std::vector<Vector3> GetVector3Array(const std::string& key, Vector3 defaultValue, int defaultSize);
    static std::vector<Quaternion> GetQuaternionArray(const std::string& key, Quaternion defaultValue, int defaultSize);
    static std::vector<Color> GetColorArray(const std::string& key, Color defaultValue, int defaultSize);
    static std::vector<bool> GetBoolArray(const std::string& key, bool defaultValue, int defaultSize);
    static std::vector<std::string> GetStringArray(const std::string& key, const std::string& defaultValue, int defaultSize);

    // Tells a missing key (an empty array) from an unusable block (nullopt, logged), for callers that
    // must not overwrite what they could not read.
    static std::optional<std::vector<int>> TryGetIntArray(const std::string& key);

    // Logs the key and the ArrayType name of its stored block.
    static void ShowArrayType(const std::string& key);

    // Saves the preference store; false (logged) when the disk refused, the writes then stay pending.
    static bool Save();
};

}  // namespace game
