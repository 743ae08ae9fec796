#pragma once

// A web or file address, kept as the text it was made from.

#include <string>

namespace Vostrel {

class Uri {
public:
    Uri() = default;
    explicit Uri(std::string text) : m_text(std::move(text)) {}

    const std::string& OriginalString() const { return m_text; }
    const std::string& ToString() const { return m_text; }
    friend bool operator==(const Uri& a, const Uri& b) = default;

private:
    std::string m_text;
};

} // namespace Vostrel
