// The 2x2 matrix over the integers modulo 5, with the residue arithmetic its entries follow.
#pragma once

#include <string>

// Entries are texts, and all arithmetic compares whole texts against fixed rules: no text is
// ever read as a number. A text without a rule yields "Error", which flows on through later
// operations rather than absorbing them.
class CMatrix
{
public:
    CMatrix() = default;
    // Completes the bottom row to the given determinant unless that text is empty.
    CMatrix(std::string a, std::string b, std::string c, std::string d, std::string determinant);
    CMatrix(const CMatrix &) = default;
    CMatrix &operator=(const CMatrix &) = default;
    virtual ~CMatrix() = default;

    void CompleteDeterminant(const std::string &determinant);
    CMatrix Product(CMatrix other) const;
    std::string Format() const;

    static std::string PadEntry(const std::string &entry);
    static std::string Add(std::string x, std::string y);
    static std::string Multiply(std::string x, std::string y);
    static std::string Negate(std::string x);
    static std::string Inverse(std::string x);
    static std::string Divide(std::string x, std::string y);

    std::string m_a; // top left
    std::string m_b; // top right
    std::string m_c; // bottom left
    std::string m_d; // bottom right
};
