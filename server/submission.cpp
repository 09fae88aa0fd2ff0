/*
 * Turns request bodies into checked values. Both parsers first demand a JSON object, then read the
 * fields in turn and stop at the first bad one, so the caller gets one reason. A registration's
 * name also goes through checkName, which decodes the UTF-8 itself to judge characters rather than
 * bytes. Keys that are not asked for are ignored.
 */
#include "server/submission.h"

#include <cstdint>

#include <nlohmann/json.hpp>

namespace board {
namespace {

using nlohmann::json;

bool object(std::string_view body, json& out, std::string& error) {
    // The last argument turns exceptions off: broken JSON comes back as a discarded value. The
    // returns below use the comma operator to set the message and yield false.
    out = json::parse(body.begin(), body.end(), nullptr, false);
    if (out.is_discarded()) return error = "the body is not JSON", false;
    if (!out.is_object()) return error = "the body is not a JSON object", false;
    return true;
}

bool text(const json& j, const char* key, std::string& out, std::string& error) {
    const auto it = j.find(key);
    if (it == j.end()) return error = std::string("'") + key + "' is missing", false;
    if (!it->is_string()) return error = std::string("'") + key + "' must be a text", false;
    out = it->get<std::string>();
    return true;
}

bool whole(const json& j, const char* key, long long& out, std::string& error) {
    const auto it = j.find(key);
    if (it == j.end()) return error = std::string("'") + key + "' is missing", false;
    // True for signed and unsigned integers alike, but not for 5.0, which JSON reads as a
    // floating-point number.
    if (!it->is_number_integer()) return error = std::string("'") + key + "' must be a whole number", false;
    if (it->is_number_unsigned() && it->get<unsigned long long>() > 2147483647ULL)
        return error = std::string("'") + key + "' is out of range", false;
    out = it->get<long long>();
    if (out < 0 || out > 2147483647LL) return error = std::string("'") + key + "' is out of range", false;
    return true;
}

// The length of the UTF-8 sequence that starts with `lead`, 0 when it cannot start one.
int sequenceLength(unsigned char lead) {
    // 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only begin an overlong form, and
    // leads above 0xF4 would pass U+10FFFF. With those two leads gone, checkName needs no overlong
    // test for two bytes.
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

bool checkName(std::string_view name, std::string& error) {
    std::size_t chars = 0;
    // `i` moves by bytes and `chars` by code points, so 24 two-byte letters, 48 bytes in all,
    // still fit the limit.
    for (std::size_t i = 0; i < name.size(); ++chars) {
        const auto c = static_cast<unsigned char>(name[i]);
        const int n = sequenceLength(c);
        if (n == 0 || i + static_cast<std::size_t>(n) > name.size()) return error = "the name is not UTF-8", false;
        // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four. For C3 A9 the lead gives 3, and (3 << 6) | 0x29 is 0xE9, the letter é.
        std::uint32_t cp = n == 1 ? c : c & (0x3Fu >> (n - 1));
        for (int k = 1; k < n; ++k) {
            const auto cont = static_cast<unsigned char>(name[i + static_cast<std::size_t>(k)]);
            if ((cont & 0xC0) != 0x80) return error = "the name is not UTF-8", false;
            cp = (cp << 6) | (cont & 0x3F);
        }
        const bool overlong = (n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF));
        if (overlong || (cp >= 0xD800 && cp <= 0xDFFF)) return error = "the name is not UTF-8", false;
        if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029)
            return error = "the name holds a control character", false;
        if (n == 1 && std::string_view("<>&\"'\\").find(static_cast<char>(c)) != std::string_view::npos)
            return error = std::string("the name may not hold ") + static_cast<char>(c), false;
        i += static_cast<std::size_t>(n);
    }
    if (chars == 0) return error = "the name is empty", false;
    if (chars > kNameMaxChars) return error = "the name is longer than " + std::to_string(kNameMaxChars) + " characters", false;
    // Must follow the empty check, because front() and back() need at least one character.
    if (name.front() == ' ' || name.back() == ' ') return error = "the name begins or ends with a space", false;
    return true;
}

bool parseRegistration(std::string_view body, std::string& name, std::string& error) {
    json j;
    return object(body, j, error) && text(j, "name", name, error) && checkName(name, error);
}

bool parseSubmission(std::string_view body, Submission& out, std::string& error) {
    json j;
    // Clears what an earlier parse left in `out`.
    out = Submission{};
    if (!object(body, j, error)) return false;
    if (!text(j, "recording", out.recording, error) || !whole(j, "score", out.score, error) ||
        !whole(j, "coins", out.coins, error) || !text(j, "data", out.dataVersion, error))
        return false;
    if (out.recording.empty()) return error = "'recording' is empty", false;
    return true;
}

}  // namespace board
