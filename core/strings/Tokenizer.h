#pragma once
// Splits lists typed by the user, such as 1-5,8;10, into tokens.
#include <cstddef>
#include <string>

namespace bw {

class TTokenizer {
public:
    // The most values ExpandRanges writes unless told otherwise.
    static constexpr int kDefaultExpansionLimit = 100000;

    explicit TTokenizer(std::string text);

    // The next token. Called after the last one it gives the last token once more,
    // and "Error" from then on.
    virtual std::string NextToken();
    virtual bool HasMore() const;
    virtual ~TTokenizer();

    // Any of these characters ends a token ("," unless set otherwise).
    void SetDelimiters(const std::string& delimiters);

    // Writes each token of the unread text that holds one of the range marks, such as
    // 3-6, as the list of its integers (3,4,5,6), joined by the first delimiter.
    // Fails without changing anything when more than `limit` values would be written
    // or when there is no delimiter to join them with.
    bool ExpandRanges(const std::string& marks, int limit = kDefaultExpansionLimit);

    const std::string& Text() const { return text_; }
    std::string Remaining() const { return remaining_.substr(start_); }

private:
    void SetRemaining(std::string remaining);
    // Byte offset of the first delimiter at or after `from`, npos when none.
    std::size_t FindDelimiter(std::size_t from, std::size_t* length = nullptr) const;

    std::string text_;
    // The unread text is remaining_ from byte start_ on; reading moves start_ instead of
    // copying, so long expanded lists are read in linear time.
    std::string remaining_;
    std::size_t start_ = 0;
    std::string delimiters_ = ",";
    bool lastPending_ = false;
    bool repeatedLast_ = false;
};

}  // namespace bw
