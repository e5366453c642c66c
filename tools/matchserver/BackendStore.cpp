/*
 * Keeps the backend's data in ordinary maps, one for each kind of record, with the clans in a
 * single ClanRecords value. Reads return copies, so a caller's changes reach the store only
 * through a Put. Nothing here locks, so calls from several threads need ordering outside.
 */
#include "BackendStore.h"

#include <deque>

namespace matchserver {
namespace {

class Memory final : public BackendStore {
public:
    std::optional<std::string> Token(const std::string& userId) override {
        return Find(tokens_, userId);
    }
    bool PutToken(const std::string& userId, const std::string& token) override {
        tokens_[userId] = token;
        return true;
    }
    std::optional<StoredRating> Rating(const std::string& userId) override {
        return Find(ratings_, userId);
    }
    bool PutRating(const std::string& userId, const StoredRating& rating) override {
        ratings_[userId] = rating;
        return true;
    }
    std::vector<std::string> Friends(const std::string& userId) override {
        // A player without an entry gets an empty list, the same answer as one who stored no
        // friends.
        return Find(friends_, userId).value_or(std::vector<std::string>{});
    }
    bool PutFriends(const std::string& userId, const std::vector<std::string>& ids) override {
        friends_[userId] = ids;
        return true;
    }
    std::vector<std::string> ChatLines(const std::string& team) override {
        // Indexing adds an empty entry for a team not seen before, so even this read can change
        // the map.
        const auto& lines = chat_[team];
        return {lines.begin(), lines.end()};
    }
    bool AddChatLine(const std::string& team, const std::string& line, std::size_t keep) override {
        auto& lines = chat_[team];
        // Trimming follows the append: with `keep` 2 and lines a, b, adding c leaves b, c. A
        // `keep` of 0 leaves none.
        lines.push_back(line);
        while (lines.size() > keep) lines.pop_front();
        return true;
    }
    ClanRecords Clans() override { return clans_; }
    bool PutClans(const ClanRecords& clans) override {
        // The names are set aside first because the assignment replaces the whole value, and
        // callers may pass records without names.
        auto names = std::move(clans_.names);
        clans_ = clans;
        clans_.names = std::move(names);
        return true;
    }
    bool PutName(const std::string& userId, const std::string& displayName) override {
        clans_.names[userId] = displayName;
        return true;
    }

private:
    template <typename T>
    static std::optional<T> Find(const std::map<std::string, T>& map, const std::string& key) {
        const auto it = map.find(key);
        return it == map.end() ? std::nullopt : std::optional<T>(it->second);
    }
    std::map<std::string, std::string> tokens_;
    std::map<std::string, StoredRating> ratings_;
    std::map<std::string, std::vector<std::string>> friends_;
    std::map<std::string, std::deque<std::string>> chat_;
    ClanRecords clans_;
};

}  // namespace

std::unique_ptr<BackendStore> MemoryStore() {
    return std::make_unique<Memory>();
}

}  // namespace matchserver
