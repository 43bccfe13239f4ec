// libFuzzer target: the rules of the residue arithmetic and of the matrix hold for any texts.
// The input is split at line feeds into up to eight texts.
#include "core/matrix.h"

#include "tests/residues.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// As residues modulo 5 these are 1, 2, 4 and 3, so completion is tried with every nonzero
// determinant.
const char *const kDeterminants[] = {"1", "2", "-1", "-2"};

// The abort is what makes libFuzzer report the input; a plain return would let the run go on.
void Require(bool holds, const char *what, const std::string &x, const std::string &y = {})
{
    if (holds)
        return;
    std::fprintf(stderr, "%s fails for \"%s\", \"%s\"\n", what, x.c_str(), y.c_str());
    std::abort();
}

void CheckOperations(const std::string &x, const std::string &y)
{
    // These three rules hold for any texts, so they stand before the return that lets only
    // residues through.
    Require(CMatrix::Add(x, y) == CMatrix::Add(y, x), "Add commutes", x, y);
    Require(CMatrix::Multiply(x, y) == CMatrix::Multiply(y, x), "Multiply commutes", x, y);
    Require(CMatrix::Divide(x, y) == CMatrix::Multiply(x, CMatrix::Inverse(y)),
        "Divide is Multiply by Inverse", x, y);
    const int rx = ResidueOf(x), ry = ResidueOf(y);
    if (rx < 0 || ry < 0)
        return;
    Require(CMatrix::Add(x, y) == kResidueText[(rx + ry) % 5], "Add agrees modulo 5", x, y);
    // For "2" and "-1" the residues are 2 and 4, and 2 * 4 % 5 picks the text at index 3.
    Require(CMatrix::Multiply(x, y) == kResidueText[rx * ry % 5], "Multiply agrees modulo 5", x, y);
    if (ry != 0) {
        Require(CMatrix::Divide(x, y) == kResidueText[rx * InverseModFive(ry) % 5],
            "Divide agrees modulo 5", x, y);
    }
}

void CheckNegate(const std::string &x)
{
    const std::string negated = CMatrix::Negate(x);
    // The empty text must be caught before the last branch, since substr(1) throws on it. Longer
    // texts lose their first byte whatever it is: "-1" gives "1" and "12" gives "2".
    if (x == "0" || x.empty())
        Require(negated == x, "Negate keeps \"0\" and the empty text", x);
    else if (x.size() == 1)
        Require(negated == "-" + x, "Negate puts a sign before one character", x);
    else
        Require(negated == x.substr(1), "Negate drops exactly the first byte", x);
}

void CheckMatrix(
    const std::string &a, const std::string &b, const std::string &c, const std::string &d)
{
    for (const char *determinant : kDeterminants) {
        const CMatrix m(a, b, c, d, determinant);
        CMatrix completed(a, b, c, d, "");
        completed.CompleteDeterminant(determinant);
        Require(m.m_c == completed.m_c && m.m_d == completed.m_d,
            "the constructor completes as CompleteDeterminant", a, b);
        Require(m.m_a == a && m.m_b == b, "completion keeps the top row", a, b);
        const int ra = ResidueOf(a), rb = ResidueOf(b), rc = ResidueOf(m.m_c),
                  rd = ResidueOf(m.m_d);
        // With residue entries and a nonzero residue to divide by, the determinant is reached.
        const bool byTopRight = !d.empty() && b != "0";
        // With d given, c follows from (ad - determinant) / b, so b must be nonzero; otherwise d
        // follows from (determinant + bc) / a, so a must be.
        const bool usable
            = byTopRight ? ResidueOf(d) >= 0 && rb > 0 : ResidueOf(c) >= 0 && rb >= 0 && ra > 0;
        if (ra >= 0 && usable) {
            Require(rc >= 0 && rd >= 0, "completion from residues gives residues", a, b);
            // In C++ % keeps the sign: 1 * 1 - 2 * 2 is -3, and adding 5 makes it residue 2.
            Require(((ra * rd - rb * rc) % 5 + 5) % 5 == ResidueOf(determinant),
                "the determinant is reached", a, b);
        }
        const std::string text = m.Product(m).Format();
        const bool lineFree = (a + b + c + d).find('\n') == std::string::npos;
        if (lineFree) {
            Require(
                text.find("\r\n") == text.rfind("\r\n") && text.find("\r\n") != std::string::npos,
                "Format holds exactly one line break", a, b);
            // Without the size test, size() - 2 would wrap around on a shorter text and compare
            // would throw.
            Require(text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0,
                "Format ends without a line break", a, b);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::vector<std::string> texts(1);
    for (size_t i = 0; i < size && texts.size() <= 8; ++i) {
        if (data[i] == '\n')
            texts.emplace_back();
        else
            texts.back() += char(data[i]);
    }
    // The eighth line feed starts a ninth text, which ends the loop still empty; it is dropped and
    // the remaining input ignored.
    if (texts.size() > 8)
        texts.pop_back();
    for (const std::string &x : texts) {
        CheckNegate(x);
        // Both orders of a pair are needed, as Divide is not symmetric.
        for (const std::string &y : texts)
            CheckOperations(x, y);
    }
    // Padding comes after the pair checks, so these see only texts from the input.
    while (texts.size() < 4)
        texts.emplace_back();
    CheckMatrix(texts[0], texts[1], texts[2], texts[3]);
    return 0;
}
