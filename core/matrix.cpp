#include "core/matrix.h"

#include <utility>

namespace {

// Whether text is "-" followed by other, compared in place rather than by building the text.
bool IsMinusFollowedBy(const std::string &text, const std::string &other)
{
    return text.size() == other.size() + 1 && text[0] == '-'
        && text.compare(1, other.size(), other) == 0;
}

bool EitherOrder(const std::string &x, const std::string &y, const char *first, const char *second)
{
    return (x == first && y == second) || (x == second && y == first);
}

} // namespace

CMatrix::CMatrix(
    std::string a, std::string b, std::string c, std::string d, std::string determinant)
    : m_a(std::move(a))
    , m_b(std::move(b))
    , m_c(std::move(c))
    , m_d(std::move(d))
{
    // An empty determinant makes a plain matrix: the action on a vector builds its vectors so.
    if (!determinant.empty())
        CompleteDeterminant(determinant);
}

void CMatrix::CompleteDeterminant(const std::string &determinant)
{
    if (determinant.empty())
        return;
    // Each formula keeps its nesting: outside the five residues the operations are neither
    // associative nor distributive, so a rearranged formula shows other texts.
    if (!m_d.empty() && m_b != "0")
        m_c = Divide(Add(Negate(determinant), Multiply(m_a, m_d)), m_b);
    else
        m_d = Divide(Add(determinant, Multiply(m_b, m_c)), m_a);
}

CMatrix CMatrix::Product(CMatrix other) const
{
    // This matrix's entry is always the first operand of Multiply: the order shows on "Error".
    CMatrix result;
    result.m_a = Add(Multiply(m_a, other.m_a), Multiply(m_b, other.m_c));
    result.m_b = Add(Multiply(m_a, other.m_b), Multiply(m_b, other.m_d));
    result.m_c = Add(Multiply(m_c, other.m_a), Multiply(m_d, other.m_c));
    result.m_d = Add(Multiply(m_c, other.m_b), Multiply(m_d, other.m_d));
    return result;
}

std::string CMatrix::Format() const
{
    return PadEntry(m_a) + m_b + "\r\n" + PadEntry(m_c) + m_d;
}

std::string CMatrix::PadEntry(const std::string &entry)
{
    // Right-aligns one- and two-character entries to two columns in the fixed-pitch fields.
    if (entry.size() == 1)
        return " " + entry + "  ";
    return entry + "  ";
}

std::string CMatrix::Add(std::string x, std::string y)
{
    if (x == "0")
        return y;
    if (y == "0")
        return x;
    // Texts, not residues: "" and "-" also sum to "0".
    if (IsMinusFollowedBy(y, x) || IsMinusFollowedBy(x, y))
        return "0";
    if (x == "1" && y == "1")
        return "2";
    if (x == "-1" && y == "-1")
        return "-2";
    if (x == "2" && y == "2")
        return "-1";
    if (x == "-2" && y == "-2")
        return "1";
    if (EitherOrder(x, y, "1", "2"))
        return "-2";
    if (EitherOrder(x, y, "-1", "-2"))
        return "2";
    if (EitherOrder(x, y, "-1", "2"))
        return "1";
    if (EitherOrder(x, y, "1", "-2"))
        return "-1";
    return "Error";
}

std::string CMatrix::Multiply(std::string x, std::string y)
{
    if (x == "1")
        return y;
    if (y == "1")
        return x;
    // "-1" times a text is its negation, so "-1" times "Error" is "rror".
    if (x == "-1")
        return Negate(std::move(y));
    if (y == "-1")
        return Negate(std::move(x));
    // "0" times any text is "0": "Error" does not absorb.
    if (x == "0" || y == "0")
        return "0";
    if ((x == "2" && y == "2") || (x == "-2" && y == "-2"))
        return "-1";
    if (EitherOrder(x, y, "2", "-2"))
        return "1";
    return "Error";
}

std::string CMatrix::Negate(std::string x)
{
    if (x == "0")
        return x;
    if (x.size() == 1)
        return "-" + x;
    // Dropping the first character turns "-1" into "1", and also "Error" into "rror".
    if (!x.empty())
        x.erase(0, 1);
    return x;
}

std::string CMatrix::Inverse(std::string x)
{
    if (x == "1" || x == "-1")
        return x;
    if (x == "2")
        return "-2";
    if (x == "-2")
        return "2";
    return "Error";
}

std::string CMatrix::Divide(std::string x, std::string y)
{
    return Multiply(std::move(x), Inverse(std::move(y)));
}
