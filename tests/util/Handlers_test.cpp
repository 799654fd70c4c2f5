/*
 * Tests the qv write-and-notify helpers. A Bind handler runs inside a code write only when the
 * value really changes, and it already sees the new value. Mutual writes therefore settle. User
 * edits reach the same handler, but their exceptions go to the unhandled hook, while code writes
 * pass them to the caller. Also covered are NilCheck and SingleInstance, which registers a window
 * before opening it.
 */
#include "util/Fault.h"
#include "util/Notify.h"
#include "util/SingleInstance.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

TEST(WriteAndNotify, RunsTheHandlerInsideTheWriteOnlyOnChange)
{
    QLineEdit field;
    QPlainTextEdit area;
    QComboBox box;
    box.setEditable(true);
    box.addItems({QStringLiteral("Top"), QStringLiteral("Bottom")});
    QComboBox fixed;
    fixed.addItems({QStringLiteral("A"), QStringLiteral("B")});
    QSlider slider;
    slider.setRange(0, 100);
    QCheckBox check;

    // One counter per bound control, in the order of the Bind calls below.
    int calls[6] = {};
    QString seen;
    qv::Bind(&field, [&] { ++calls[0]; seen = field.text(); });
    qv::Bind(&area, [&] { ++calls[1]; });
    qv::Bind(&box, [&] { ++calls[2]; seen = qv::TextOf(&box); });
    qv::Bind(&fixed, [&] { ++calls[3]; });
    qv::Bind(&slider, [&] { ++calls[4]; });
    qv::Bind(&check, [&] { ++calls[5]; });

    qv::SetText(&field, QStringLiteral("12"));
    EXPECT_EQ(calls[0], 1);
    EXPECT_EQ(seen, QStringLiteral("12")); // the handler sees the new value inside the write
    qv::SetText(&field, QStringLiteral("12"));
    EXPECT_EQ(calls[0], 1); // no change, no event

    qv::SetText(&area, QStringLiteral("title"));
    qv::SetText(&area, QStringLiteral("title"));
    EXPECT_EQ(calls[1], 1);

    // The box handler runs on "Bottom" (1), on "typed value" (2), and on index 0 "Top" (3); the
    // repeated index 0 is no change.
    qv::SetText(&box, QStringLiteral("Bottom"));
    EXPECT_EQ(box.currentIndex(), 1);
    qv::SetText(&box, QStringLiteral("typed value")); // an editable box takes any text
    EXPECT_EQ(seen, QStringLiteral("typed value"));
    qv::SetListIndex(&box, 0);
    EXPECT_EQ(seen, QStringLiteral("Top"));
    qv::SetListIndex(&box, 0);
    EXPECT_EQ(calls[2], 3);

    qv::SetText(&fixed, QStringLiteral("B"));
    // A non-editable list ignores text that is no row, so it stays at "B" with no second call.
    qv::SetText(&fixed, QStringLiteral("not a row")); // a fixed list keeps its row
    EXPECT_EQ(fixed.currentText(), QStringLiteral("B"));
    EXPECT_EQ(calls[3], 1);

    qv::SetValue(&slider, 40);
    qv::SetValue(&slider, 40);
    qv::SetValue(&slider, 100);
    // Calls come from 40 (1) and 100 (2); 40 repeated and 250 clamped to 100 are no change, so the
    // count is 2.
    qv::SetValue(&slider, 250); // bounded to 100: no change
    EXPECT_EQ(calls[4], 2);

    qv::SetChecked(&check, true);
    qv::SetChecked(&check, true);
    EXPECT_EQ(calls[5], 1);
}

TEST(WriteAndNotify, CascadesEndBecauseUnchangedWritesAreSilent)
{
    QLineEdit a, b;
    int runs = 0;
    // Each handler writes the other: the cascade ends once both hold the same text.
    qv::Bind(&a, [&] { ++runs; qv::SetText(&b, a.text()); });
    qv::Bind(&b, [&] { ++runs; qv::SetText(&a, b.text()); });
    qv::SetText(&a, QStringLiteral("5"));
    // `a` changes and writes "5" to `b` (run 1); `b` writes "5" back to `a` (run 2), which is
    // unchanged, so the chain stops.
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(b.text(), QStringLiteral("5"));
}

TEST(WriteAndNotify, UserEditsReachTheSameHandlerAndErrorsGoToTheUnhandledPath)
{
    QLineEdit field;
    int calls = 0;
    qv::Bind(&field, [&] {
        ++calls;
        if (field.text() == QLatin1String("x"))
            throw qv::NilObjectException("nil object: test");
    });
    std::vector<QString> escaped;
    qv::SetUnhandledHook([&](std::exception_ptr e) { escaped.push_back(qv::DescribeException(e)); });
    // Typing is simulated, so the throw comes from a user edit and goes to the hook.
    QTest::keyClicks(&field, QStringLiteral("x"));
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(escaped.size(), 1u);
    EXPECT_TRUE(escaped[0].contains(QStringLiteral("NilObjectException")));
    // A code write lets the fault pass to the writer instead.
    field.clear();
    EXPECT_THROW(qv::SetText(&field, QStringLiteral("x")), qv::NilObjectException);
    qv::SetUnhandledHook(nullptr);
}

TEST(NilCheck, RaisesTheNilObjectFault)
{
    int value = 3;
    EXPECT_EQ(qv::NilCheck(&value, "value"), &value);
    EXPECT_THROW(qv::NilCheck(static_cast<int*>(nullptr), "nothing"), qv::NilObjectException);
}

namespace {
class ProbeWindow : public QWidget, public qv::SingleInstance<ProbeWindow> {
public:
    static inline int made = 0;
    static inline ProbeWindow* seenInOpen = nullptr;
    ProbeWindow() { ++made; }
    // Code reached from the opening steps asks the accessor again.
    void Open() { seenInOpen = ProbeWindow::Get(); }
};
} // namespace

TEST(SingleInstance, RegistersBeforeOpeningAndRemakesAfterClose)
{
    ProbeWindow* w = ProbeWindow::Get();
    EXPECT_EQ(ProbeWindow::made, 1);
    EXPECT_EQ(ProbeWindow::seenInOpen, w);
    EXPECT_EQ(ProbeWindow::Get(), w);
    delete w;
    // Deleting the window unregisters it, so the next Get makes a new one (made becomes 2).
    EXPECT_FALSE(ProbeWindow::Exists());
    ProbeWindow* again = ProbeWindow::Get();
    EXPECT_EQ(ProbeWindow::made, 2);
    delete again;
}
