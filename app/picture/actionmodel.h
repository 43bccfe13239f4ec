// What the six action fields say A does to the six points of the projective line modulo 5:
// where each point goes, its cycles and their order, read from the fields' texts alone.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <array>
#include <vector>

class CActionModel
{
    Q_DECLARE_TR_FUNCTIONS(CActionModel)

public:
    static constexpr int kPoints = 6;
    static constexpr int kNoPoint = -1;
    using FieldTexts = std::array<QString, kPoints>;

    // The texts of the action fields in the dialog's order, lines broken by "\n"; all empty
    // before the first Calculate.
    explicit CActionModel(const FieldTexts &fieldTexts = {});

    bool IsCalculated() const { return m_calculated; }
    // The point as the fields write its normal form: "(1, 0)", "(0, 1)", "(1, 1)", ...
    static QString Label(int point);
    // The point that the third column of the point's field names, or kNoPoint.
    int ImageOf(int point) const { return m_images[point]; }
    // The third column of the point's field, its top line and its bottom line.
    QString ImageTop(int point) const { return m_imageTexts[point][0]; }
    QString ImageBottom(int point) const { return m_imageTexts[point][1]; }
    // Every point goes to a point, and no two to the same one.
    bool IsPermutation() const;
    // The cycles of two or more points, each from its first point in the fields' order.
    std::vector<std::vector<int>> Cycles() const;
    // The order of the permutation; 0 when the action is none.
    int Order() const;

    // The line under the picture: the cycles and the order, or why there are none.
    QString CyclesLine() const;
    // What a screen reader says of the picture: the cycles line, then where each point goes.
    QString Description() const;

private:
    bool m_calculated = false;
    std::array<int, kPoints> m_images{};
    std::array<std::array<QString, 2>, kPoints> m_imageTexts;
};
