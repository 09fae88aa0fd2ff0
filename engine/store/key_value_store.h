#pragma once
// The persistent key-value store the game keeps everything the player owns in.
// Four operations: integers and texts under short keys; a key never written
// reads 0 or "". Every write is durable when the call returns (or reported once
// and kept in memory when the disk refuses it).
#include <string>
#include <string_view>

namespace eng {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual int getInt(std::string_view key) const = 0;
    virtual void setInt(std::string_view key, int value) = 0;
    virtual std::string getString(std::string_view key) const = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
};

}  // namespace eng
