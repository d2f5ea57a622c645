#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "standin/data/huge_pages.h"
#include "standin/data/schema.h"

namespace standin {

// Finds list entries by their parent and their comparable key, so that no list is scanned once per entry.
class EntryIndex {
  public:
    // Returns the entry that has the key: an earlier one if there is one, and else this one.
    Node& insert(Node& entry, std::string key) {
        return *entries_.try_emplace({entry.host.parent, std::move(key)}, &entry).first->second;
    }

    Node* find(const Node* parent, std::string key) const {
        const auto found = entries_.find({parent, std::move(key)});
        return found != entries_.end() ? found->second : nullptr;
    }

    // For a tree that was not indexed as it grew: indexes each list when it is first searched.
    Node* find_like(const Node& parent, const List& list, const Node& named) {
        if (scanned_.insert(&parent).second) {
            for (Node& entry : Children(parent)) {
                if (tag_of(entry) == list.tag) insert(entry, comparable_keys(list, entry));
            }
        }
        return find(&parent, comparable_keys(list, named));
    }

    void erase(const Node* parent, std::string key) { entries_.erase({parent, std::move(key)}); }

  private:
    using Key = std::pair<const Node*, std::string>;

    struct Hash {
        std::size_t operator()(const Key& key) const {
            return std::hash<const Node*>()(key.first) ^ std::hash<std::string>()(key.second);
        }
    };

    std::pmr::monotonic_buffer_resource memory_{huge_page_heap()};
    std::pmr::unordered_map<Key, Node*, Hash> entries_{&memory_};
    std::pmr::unordered_set<const Node*> scanned_{&memory_};
};

}  // namespace standin
