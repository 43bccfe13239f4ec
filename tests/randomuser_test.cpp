/*
 * Plays a long random sequence of user actions on one dialog and, at every click, compares what it
 * shows with a separate integer model. RandomActions draws the whole sequence from a seed before
 * anything is played, so the same list, or a part of it, can be played again. Play carries it out
 * beside an Expectation and stops at the first failure. Shrink then replays shorter lists that end
 * in the same failure text, and Describe puts the result into words.
 */
#include "app/matrixdlg.h"

#include "res/resource.h"
#include "tests/dialoguser.h"
#include "tests/matrixentries.h"
#include "tests/modfive.h"

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPointF>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <vector>

namespace {

// Set MIREL_RANDOM_USER_SEED to replay a run.
constexpr unsigned kDefaultSeed = 20261218;
constexpr int kActionCount = 3000;

enum class Act {
    Pick,
    Type,
    Click,
    Tab,
    Backtab,
    Drag,
};

// One step as plain data, with nothing in it tied to a running dialog, which is what lets Play
// repeat it on a new one. Members a kind of action does not use stay empty, and target is 0 for
// the Tab keys.
struct Action
{
    Act act;
    int target; // the list, button or field
    QString text; // the item picked or the text typed
    // A drag's ends as fractions of the field's width and height; it may end outside the
    // field, and a drag that does not move is a click.
    QPointF from, to;
};

const int kButtons[] = {IDC_MAKE_DETERMINANT_1, IDC_MAKE_DETERMINANT_2, IDC_MAKE_DETERMINANT_MINUS1,
    IDC_MAKE_DETERMINANT_MINUS2, IDC_CALCULATE};
// What a user might type: digits, signs, blanks, letters of "Error" and a non-ASCII letter.
const QString kTypable = QStringLiteral("0123456789-+ Erroé");

QString Describe(const Action &action)
{
    switch (action.act) {
    case Act::Pick:
        return QStringLiteral("pick \"%1\" in list %2").arg(action.text).arg(action.target);
    case Act::Type:
        return QStringLiteral("type \"%1\" into list %2").arg(action.text).arg(action.target);
    case Act::Click:
        return QStringLiteral("click %1").arg(action.target);
    case Act::Tab:
        return QStringLiteral("Tab");
    case Act::Backtab:
        return QStringLiteral("Shift+Tab");
    case Act::Drag:
        return QStringLiteral("drag in field %1 from (%2, %3) to (%4, %5)")
            .arg(action.target)
            .arg(action.from.x())
            .arg(action.from.y())
            .arg(action.to.x())
            .arg(action.to.y());
    }
    return {};
}

std::vector<Action> RandomActions(unsigned seed, int count)
{
    std::mt19937 random(seed);
    // Draws from 0 to n - 1. n must not be 0, since the unsigned n - 1 would wrap to the largest
    // size_t.
    const auto below
        = [&random](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
    // Fractions in tenths: a drag starts inside the field and may end up to three tenths of
    // its size beyond any edge.
    const auto outside = [&below] { return (int(below(17)) - 3) / 10.0; };
    // Gives 0.0 to 0.9, short of the far edge, where outside gives -0.3 to 1.3. Outside casts to
    // int before it subtracts, as an unsigned 0 - 3 would wrap.
    const auto inside = [&below] { return int(below(10)) / 10.0; };
    std::vector<Action> actions;
    for (int i = 0; i < count; ++i) {
        // Out of 110 rolls, 40 pick an item, 10 type, 35 click a button, 10 press Tab, 5 press
        // Shift+Tab and 10 drag; three of those drags, rolls 100 to 102, do not move.
        const size_t roll = below(110);
        if (roll < 40) {
            const int list = kLists[below(4)];
            const QStringList &items = IsTopList(list) ? kTopItems : kBottomItems;
            actions.push_back(
                {Act::Pick, list, items[qsizetype(below(size_t(items.size())))], {}, {}});
        } else if (roll < 50) {
            QString typed;
            for (size_t n = 1 + below(4); n > 0; --n)
                typed += kTypable[qsizetype(below(size_t(kTypable.size())))];
            actions.push_back({Act::Type, below(2) ? IDC_COMBO_C : IDC_COMBO_D, typed, {}, {}});
        } else if (roll < 85) {
            actions.push_back({Act::Click, kButtons[below(5)], {}, {}, {}});
        } else if (roll < 100) {
            actions.push_back({roll < 95 ? Act::Tab : Act::Backtab, 0, {}, {}, {}});
        } else {
            const QPointF from(inside(), inside());
            const QPointF to = roll < 103 ? from : QPointF(outside(), outside());
            actions.push_back(
                {Act::Drag, kOutputFields[below(std::size(kOutputFields))], {}, from, to});
        }
    }
    return actions;
}

// What the user expects, kept apart from the code under test: the selections, the entries a
// determinant command last read, and the matrix as integers while all its entries are residues.
struct Expectation
{
    // No value means that the list has no selected item: the top lists before their first pick,
    // and a bottom list after typing. The bottom lists open with their empty item selected, which
    // is a value, the empty text.
    std::optional<QString> selected[4] = {std::nullopt, std::nullopt, QString(), QString()};
    QString entry[4];
    // Stays empty until a command completes a matrix of residues; a refused command leaves it as
    // it was.
    std::optional<IntMatrix> matrix;
};

// The id must be one of kLists: for any other the result is 4, one past the end of the array it
// indexes.
int ListIndex(int listId)
{
    return int(std::find(std::begin(kLists), std::end(kLists), listId) - std::begin(kLists));
}

// The twelve fields and the two bottom lists in one list, so that a single comparison notices a
// change in any of them.
QStringList Snapshot(const DialogUser &user)
{
    return AllFields(user) << Shown(user, IDC_COMBO_C) << Shown(user, IDC_COMBO_D);
}

// The integer matrix a determinant command builds, when every entry it ends with is a residue.
std::optional<IntMatrix> Completed(const QString (&entry)[4], int determinant)
{
    const int a = ResidueShown(entry[0]), b = ResidueShown(entry[1]), c = ResidueShown(entry[2]),
              d = ResidueShown(entry[3]);
    // Solves a*d - b*c = det for c, as (a*d - det) / b. With 0 1 over a given d of 2 and
    // determinant 2, the remainder -2 becomes 3, and the inverse of 1 leaves c = 3. Adding 5 keeps
    // the product from being negative.
    if (!entry[3].isEmpty() && entry[1] != "0") { // the bottom left is computed
        if (a < 0 || b <= 0 || d < 0)
            return std::nullopt;
        return IntMatrix{a, b, ((a * d - determinant) % 5 + 5) * InverseModFive(b) % 5, d};
    }
    if (a <= 0 || b < 0 || c < 0) // the bottom right is computed; a missing c leaves a text
        return std::nullopt;
    // Solves for d, as (det + b*c) / a. For 2 1 / 1 and determinant 1 this is 2 times the inverse
    // of 2, which is 3: 6 % 5 = 1.
    return IntMatrix{a, b, c, (determinant + b * c) * InverseModFive(a) % 5};
}

const char *DeterminantOf(int button)
{
    for (const DeterminantButton &b : kDeterminantButtons) {
        if (b.id == button)
            return b.determinant;
    }
    return "";
}

QString CheckDeterminantCommand(DialogUser &user, Expectation &expected, int button)
{
    // A list without a selection leaves its entry as the last command read it. After picking "1"
    // in a bottom list, using a command and then typing "7", the entry is still "1".
    for (int i = 0; i < 4; ++i) {
        if (expected.selected[i])
            expected.entry[i] = *expected.selected[i];
    }
    const QString(&e)[4] = expected.entry;
    const char *refusal = RefusalOf(e[0], e[1], e[2], e[3]);
    // Taken before the click, together with the number of messages, since both are compared with
    // what the click leaves behind.
    const QStringList before = Snapshot(user);
    const size_t messages = user.Messages().size();
    user.Click(button);
    // The return below leaves expected.matrix alone: a refused command changes nothing shown, so a
    // later Calculate must still work from the earlier matrix.
    if (refusal) {
        if (user.Messages().size() != messages + 1 || user.Messages().back().text != refusal)
            return QStringLiteral("expected the message \"%1\"").arg(refusal);
        if (Snapshot(user) != before)
            return QStringLiteral("a refused command changed what the dialog shows");
        return {};
    }
    if (user.Messages().size() != messages)
        return QStringLiteral("unexpected message \"%1\"").arg(user.Messages().back().text);
    // Turned into a residue from 0 to 4, the form in which Determinant gives its result.
    const int determinant = ResidueOf(DeterminantOf(button));
    expected.matrix = Completed(expected.entry, determinant);
    // With an entry that is no residue, such as a missing bottom left, there are no integers to
    // compare with.
    if (!expected.matrix)
        return {};
    const IntMatrix &m = *expected.matrix;
    if (ResidueShown(Shown(user, IDC_COMBO_C)) != m[2]
        || ResidueShown(Shown(user, IDC_COMBO_D)) != m[3])
        return QStringLiteral(
            "from the entries \"%1\" \"%2\" / \"%3\" \"%4\" the bottom lists show \"%5\", \"%6\"")
            .arg(e[0], e[1], e[2], e[3], Shown(user, IDC_COMBO_C), Shown(user, IDC_COMBO_D));
    // The lists have just been found equal to m, so this checks the model's own formulas and the
    // shown matrix at once.
    if (Determinant(m) != determinant)
        return QStringLiteral("the determinant is %1, not %2").arg(Determinant(m)).arg(determinant);
    if (ResiduesShown(user.FieldText(IDC_POWER1)) != std::vector<int>(m.begin(), m.end()))
        return QStringLiteral("A shows %1").arg(user.FieldText(IDC_POWER1));
    return {};
}

QString CheckCalculate(DialogUser &user, const Expectation &expected)
{
    user.Click(IDC_CALCULATE);
    const QStringList powers = FieldTexts(user, kPowerFields);
    const QStringList actions = FieldTexts(user, kActionFields);
    if (expected.matrix)
        return CheckCalculation(*expected.matrix, powers, actions);
    // Without an integer matrix only the layout can be judged: two lines, hence one line break, in
    // each field.
    for (const QString &text : powers + actions) {
        if (text.count(QLatin1Char('\n')) != 1)
            return QStringLiteral("a field does not hold two lines: ") + text;
    }
    return {};
}

struct Outcome
{
    QString failure; // empty when every check held
    // The index of the action being played when the check failed, or the number of actions when
    // they all passed and the closing Esc is at issue.
    size_t failedAt = 0;
};

Outcome Play(const std::vector<Action> &actions)
{
    Outcome outcome;
    CMatrixDlg dlg;
    const int result = DialogUser::Run(dlg, [&](DialogUser &user) {
        Expectation expected;
        for (size_t i = 0; i < actions.size() && outcome.failure.isEmpty(); ++i) {
            const Action &action = actions[i];
            outcome.failedAt = i;
            switch (action.act) {
            case Act::Pick:
                user.Pick(action.target, action.text);
                expected.selected[ListIndex(action.target)] = action.text;
                break;
            case Act::Type:
                user.Type(action.target, action.text);
                // Typed text selects no item, so the next determinant command is expected to keep
                // the entry it read before.
                expected.selected[ListIndex(action.target)].reset();
                break;
            case Act::Click:
                outcome.failure = action.target == IDC_CALCULATE
                    ? CheckCalculate(user, expected)
                    : CheckDeterminantCommand(user, expected, action.target);
                break;
            case Act::Tab:
                user.Press(Qt::Key_Tab);
                break;
            case Act::Backtab:
                user.Press(Qt::Key_Backtab, Qt::ShiftModifier);
                break;
            case Act::Drag: {
                QWidget *viewport = user.Control<QPlainTextEdit>(action.target)->viewport();
                const auto at = [viewport](QPointF fraction) {
                    // Fractions are scaled to the viewport's size at the time of the drag: -0.3 of
                    // a width of 200 is 60 pixels left of it.
                    return QPoint(int(fraction.x() * viewport->width()),
                        int(fraction.y() * viewport->height()));
                };
                user.Drag(viewport, at(action.from), at(action.to));
                // A text widget can take a press on text selected by an earlier drag for the start
                // of a drag and drop, so this depends on the actions before it.
                if (user.DragStarted())
                    outcome.failure = QStringLiteral("a drag and drop began");
                break;
            }
            }
            // Checked after every action, not just clicks, and only while no failure is recorded,
            // so the first cause is the one reported.
            if (outcome.failure.isEmpty() && QApplication::activeModalWidget())
                outcome.failure = QStringLiteral("a window other than the dialog is left open");
            if (outcome.failure.isEmpty() && !user.Window()->isVisible())
                outcome.failure = QStringLiteral("the dialog closed");
        }
        if (outcome.failure.isEmpty()) {
            outcome.failedAt = actions.size();
            user.Press(Qt::Key_Escape);
            if (user.Window()->isVisible())
                outcome.failure = QStringLiteral("Esc did not end the dialog");
        }
    });
    // The result counts only when all else held, as a run cut short never reached the Esc.
    if (outcome.failure.isEmpty() && result != IDCANCEL)
        outcome.failure = QStringLiteral("the dialog ended with %1, not Cancel").arg(result);
    return outcome;
}

// Drops ever smaller runs of actions while the sequence still fails, within a bounded number
// of replays.
std::vector<Action> Shrink(std::vector<Action> actions, const QString &failure)
{
    // Every replay opens a dialog and plays a whole candidate, so the number of replays, not the
    // length reached, sets the limit.
    int replays = 200;
    // The run length halves each round, 8 actions giving 4, 2 and 1; then 1 / 2 is 0 and the loop
    // ends.
    for (size_t chunk = actions.size() / 2; chunk >= 1 && replays > 0; chunk /= 2) {
        for (size_t start = actions.size() - std::min(chunk, actions.size()); replays > 0;) {
            std::vector<Action> candidate(actions.begin(), actions.begin() + qsizetype(start));
            candidate.insert(
                candidate.end(), actions.begin() + qsizetype(start + chunk), actions.end());
            --replays;
            // Another failure text would mean another problem, so such a candidate is dropped
            // although it fails too.
            if (Play(candidate).failure == failure)
                actions = std::move(candidate);
            // The sizes are unsigned, so subtracting a chunk larger than start would wrap.
            if (start < chunk)
                break;
            start -= chunk;
            start = std::min(start, actions.size() - std::min(chunk, actions.size()));
        }
    }
    return actions;
}

TEST(RandomUser, ThousandsOfActionsKeepEveryResultRight)
{
    const char *seedText = std::getenv("MIREL_RANDOM_USER_SEED");
    // A text that is not a number gives seed 0.
    const unsigned seed = seedText ? unsigned(std::strtoul(seedText, nullptr, 10)) : kDefaultSeed;
    std::printf("random user seed %u (replay with MIREL_RANDOM_USER_SEED=%u), %d actions\n", seed,
        seed, kActionCount);
    const std::vector<Action> actions = RandomActions(seed, kActionCount);
    const Outcome outcome = Play(actions);
    if (outcome.failure.isEmpty())
        return;
    // Nothing after the failing action was played: a failure at index 41 leaves 42 actions. The
    // minimum covers a failure at the final Esc, where failedAt is already the full length.
    const std::vector<Action> failing(actions.begin(),
        actions.begin() + qsizetype(std::min(outcome.failedAt + 1, actions.size())));
    QString shortest;
    for (const Action &action : Shrink(failing, outcome.failure))
        shortest += "\n  " + Describe(action);
    const QString step
        = outcome.failedAt < actions.size() ? Describe(actions[outcome.failedAt]) : "the final Esc";
    FAIL() << "seed " << seed << ", action " << outcome.failedAt << " (" << step.toStdString()
           << "): " << outcome.failure.toStdString()
           << "\nshortest sequence found that still fails:" << shortest.toStdString();
}

} // namespace
