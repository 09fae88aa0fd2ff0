#pragma once
// The persistent key-value store the game keeps everything the player owns in.
// Four operations: integers and texts under short keys; a key never written
// reads 0 or "". Every write is durable when the call returns (or reported once
// and kept in memory when the disk refuses it).
#include <string>
#include <string_view>

namespace eng {

// How the saved profile is doing, for the notice a player sees. All empty
// while every change is saved and the profile opened as it was left.
struct StoreHealth {
    std::string unsaved;       // why changes can't be saved just now
    std::string movedTo;       // where an unusable profile was moved when the game started
    std::string restoredFrom;  // the backup copy the profile was taken from instead
};

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual int getInt(std::string_view key) const = 0;
    virtual void setInt(std::string_view key, int value) = 0;
    virtual std::string getString(std::string_view key) const = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    // Whether the text under `key` is `value`, without copying it out.
    virtual bool stringIs(std::string_view key, std::string_view value) const { return getString(key) == value; }

    // Writes between these two land together or not at all (a purchase takes
    // the coins and gives what was bought in one step). Batches may nest: the
    // outermost end makes them durable.
    virtual void beginBatch() {}
    virtual void endBatch() {}

    virtual StoreHealth health() const { return {}; }
    // Tries again to save changes the disk refused (cheap when there are none).
    virtual void retryWrites() {}
    // Keeps a copy of the profile as it is now (at the end of a run).
    virtual void keepBackup() {}
};

// A batch for the life of a scope.
class StoreBatch {
public:
    explicit StoreBatch(KeyValueStore& store) : store_(store) { store_.beginBatch(); }
    ~StoreBatch() { store_.endBatch(); }
    StoreBatch(const StoreBatch&) = delete;
    StoreBatch& operator=(const StoreBatch&) = delete;

private:
    KeyValueStore& store_;
};

}  // namespace eng
