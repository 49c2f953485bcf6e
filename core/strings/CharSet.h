#pragma once
#include <cstdint>
#include <string>

namespace bw {

// A set of byte values: 256 bits in eight 32-bit words; byte c is bit c%32 of word c/32.
class TCharSet {
public:
    TCharSet();                                   // empty
    explicit TCharSet(const char* items); // cleared, then BuildCharSet; null adds nothing
    static TCharSet Of(unsigned char c);          // the set of one character
    bool Contains(unsigned char c) const;
    void Set(unsigned char c, bool member);       // add (true) or remove (false)
    // Adds the items of a comma-separated list ('x', 'a'..'z', 65, space, tab);
    // does not clear the set first.
    void BuildCharSet(const char* items);
    TCharSet& operator|=(const TCharSet& other);  // union in place
    TCharSet& operator-=(const TCharSet& other);  // difference in place
    friend TCharSet operator|(TCharSet a, const TCharSet& b) { return a |= b; }
    friend TCharSet operator-(TCharSet a, const TCharSet& b) { return a -= b; }
    bool operator==(const TCharSet& other) const;
    const uint32_t* Words() const;                // the eight words

private:
    void AddItem(const std::string& item);

    uint32_t words_[8];
};

inline bool CharSetContains(const TCharSet& s, unsigned char c) { return s.Contains(c); }

} // namespace bw
