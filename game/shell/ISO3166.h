#pragma once

// The ISO 3166-1 country codes, built into the game: one row per code with its English short
// name, ordered by name (ignoring case and accents). The regional services turn a two-letter code
// into a display name through FromAlpha2.

#include <string>
#include <vector>

namespace Game {

class ISO3166Country {
public:
    ISO3166Country(std::string name, std::string alpha2, std::string alpha3, int numericCode)
        : m_name(std::move(name)), m_alpha2(std::move(alpha2)), m_alpha3(std::move(alpha3)), m_numericCode(numericCode)
    {
    }

    const std::string& Name() const { return m_name; }
    void SetName(std::string value) { m_name = std::move(value); }
    const std::string& Alpha2() const { return m_alpha2; }
    void SetAlpha2(std::string value) { m_alpha2 = std::move(value); }
    const std::string& Alpha3() const { return m_alpha3; }
    void SetAlpha3(std::string value) { m_alpha3 = std::move(value); }
    // Without leading zeros: 4 for Afghanistan.
    int NumericCode() const { return m_numericCode; }
    void SetNumericCode(int value) { m_numericCode = value; }

private:
    std::string m_name;
    std::string m_alpha2;
    std::string m_alpha3;
    int m_numericCode;
};

class ISO3166 {
public:
    // Built on the first read and kept; setting it replaces the table.
    static const std::vector<ISO3166Country>& Collection();
    static void SetCollection(std::vector<ISO3166Country> collection);

    // The first row whose alpha-2 code is exactly `alpha2` (case-sensitive), or null.
    static const ISO3166Country* FromAlpha2(const std::string& alpha2);

private:
    static std::vector<ISO3166Country>& Table();
};

} // namespace Game
