#pragma once
// A profile in memory that notes how writes are grouped: every write made
// outside a batch, and how many outermost batches ended.
#include <string>
#include <vector>

#include "engine/store/memory_store.h"

namespace progtest {

class RecordingStore final : public eng::KeyValueStore {
public:
    int getInt(std::string_view key) const override { return mem_.getInt(key); }
    std::string getString(std::string_view key) const override { return mem_.getString(key); }
    void setInt(std::string_view key, int value) override {
        note(key);
        mem_.setInt(key, value);
    }
    void setString(std::string_view key, std::string_view value) override {
        note(key);
        mem_.setString(key, value);
    }
    void beginBatch() override { ++depth_; }
    void endBatch() override {
        if (--depth_ == 0) ++batches;
    }

    std::vector<std::string> loose;  // keys written outside any batch
    int batches = 0;
    // Each write's key with the number of the transaction it lands in
    // (outermost batches count from 1; a loose write is a transaction of its own).
    std::vector<std::pair<std::string, int>> writes;
    void reset() {
        loose.clear();
        writes.clear();
        batches = 0;
    }

private:
    void note(std::string_view key) {
        if (depth_ == 0) loose.emplace_back(key);
        writes.emplace_back(std::string(key), depth_ == 0 ? -(++looseCount_) : batches + 1);
    }
    int looseCount_ = 0;
    eng::MemoryStore mem_;
    int depth_ = 0;
};

}  // namespace progtest
