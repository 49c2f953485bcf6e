/*
 * Keeps entries in bucket chains whose nodes are carved from blocks of ten and recycled through a
 * free list. SetAt allocates the bucket array on first use and takes its nodes from the free list,
 * RemoveKey puts them back there, and RemoveAll gives up the blocks together. A failed allocation
 * ends in Fail, which marks the owner.
 */
#pragma once
// A hash map from 32-bit keys to small plain records. Memory exhaustion is reported by
// writing kErrorOutOfMemory into a status byte of the object that owns the map.
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "core/containers/Allocation.h"

namespace bw {

template <class V>
class TWordMap {
    // Nodes lie in raw memory and are dropped without a destructor call, which such types
    // tolerate.
    static_assert(std::is_trivially_copyable_v<V>, "values are copied as bytes");

public:
    explicit TWordMap(uint8_t& ownerStatus, int bucketCount = 17)
        : ownerStatus_(ownerStatus), bucketCount_(bucketCount > 0 ? bucketCount : 17) {}
    TWordMap(const TWordMap&) = delete;
    TWordMap& operator=(const TWordMap&) = delete;
    ~TWordMap() { RemoveAll(); }

    // Inserts or replaces; false and kErrorOutOfMemory in the owner on memory exhaustion.
    bool SetAt(uint32_t key, const V& value) {
        // Replacing a value needs no memory, so it cannot fail and leaves the count alone.
        if (Node* found = Find(key)) {
            found->value = value;
            return true;
        }
        if (buckets_ == nullptr) {
            const std::size_t bytes = sizeof(Node*) * static_cast<std::size_t>(bucketCount_);
            buckets_ = static_cast<Node**>(AllocateBlock(bytes));
            if (buckets_ == nullptr) return Fail();
            std::memset(static_cast<void*>(buckets_), 0, bytes);
        }
        // A failure here leaves the entries as they were, since nothing has been linked yet.
        if (free_ == nullptr && !AddBlock()) return Fail();
        Node* node = free_;
        free_ = node->next;
        std::memset(static_cast<void*>(&node->value), 0, sizeof(V));
        node->key = key;
        node->value = value;
        Node*& head = buckets_[Bucket(key)];
        node->next = head;
        head = node;
        ++count_;
        return true;
    }

    bool Lookup(uint32_t key, V& value) const {
        const Node* found = Find(key);
        if (found == nullptr) return false;
        value = found->value;
        return true;
    }

    bool RemoveKey(uint32_t key) {
        if (buckets_ == nullptr) return false;
        // link is the address of the pointer that leads to the node, so unlinking the head and a
        // middle node is the same step.
        for (Node** link = &buckets_[Bucket(key)]; *link != nullptr; link = &(*link)->next) {
            Node* node = *link;
            if (node->key != key) continue;
            *link = node->next;
            node->next = free_;
            free_ = node;
            --count_;
            return true;
        }
        return false;
    }

    int GetCount() const { return count_; }

    // Empties the map and gives back all its memory (buckets and node blocks).
    void RemoveAll() {
        FreeBlock(buckets_);
        buckets_ = nullptr;
        while (blocks_ != nullptr) {
            // Read before the block is freed, since the link lies inside it.
            Block* next = blocks_->next;
            FreeBlock(blocks_);
            blocks_ = next;
        }
        // The free nodes lay inside the blocks just released.
        free_ = nullptr;
        count_ = 0;
    }

private:
    struct Node {
        Node* next;
        uint32_t key;
        V value;
    };
    static constexpr int kNodesPerBlock = 10;
    struct Block {
        Block* next;
        Node nodes[kNodesPerBlock];
    };

    // The low four bits are dropped: with 17 buckets the keys 0x10 to 0x1F share bucket 1, and so
    // does 0x120 (18 % 17).
    int Bucket(uint32_t key) const { return static_cast<int>((key >> 4) % static_cast<uint32_t>(bucketCount_)); }

    Node* Find(uint32_t key) const {
        if (buckets_ == nullptr) return nullptr;
        for (Node* node = buckets_[Bucket(key)]; node != nullptr; node = node->next)
            if (node->key == key) return node;
        return nullptr;
    }

    bool AddBlock() {
        auto* block = static_cast<Block*>(AllocateBlock(sizeof(Block)));
        if (block == nullptr) return false;
        block->next = blocks_;
        blocks_ = block;
        // Pushed from last to first, so that nodes[0] is handed out first.
        for (int i = kNodesPerBlock - 1; i >= 0; --i) {
            block->nodes[i].next = free_;
            free_ = &block->nodes[i];
        }
        return true;
    }

    bool Fail() {
        ownerStatus_ = static_cast<uint8_t>(kErrorOutOfMemory);
        return false;
    }

    // Held by reference, so the owner must outlive the map.
    uint8_t& ownerStatus_;
    int bucketCount_;
    Node** buckets_ = nullptr;
    Block* blocks_ = nullptr;
    Node* free_ = nullptr;
    int count_ = 0;
};

}  // namespace bw
