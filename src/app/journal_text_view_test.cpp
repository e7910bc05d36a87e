// The result panels' text view: what it shows, selecting with the mouse and the keys, copying,
// and scrolling through a long listing.
#include "app/journal_text_view.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>

#include "common/cp1250.h"

namespace ej::app {

// Each test gets a new 400 by 200 view on the three lines below, shown and given focus so that key
// clicks reach it; the cursor starts at {0,0}.
class JournalTextViewTest : public QObject {
  Q_OBJECT

 private:
  // Three lines of journal text, Polish letters included.
  std::vector<std::string> lines_ = {Utf8ToCp1250("PARAGON FISKALNY"),
                                     Utf8ToCp1250("ŻÓŁTY SER 1x5.70"), "S U M A   PLN 5.70"};
  std::unique_ptr<JournalTextView> view_;

  // The middle of the character at `column` of `line` on the screen.
  QPoint At(int line, int column) const {
    // Mirrors the view's geometry: the 4-pixel margin, then the width of 'M' per column plus 1
    // pixel. That pixel puts the point in the left half of the character, which PositionAt rounds
    // to that column. The point is half a line down, counted from TopLine.
    const QFontMetrics metrics = view_->fontMetrics();
    return QPoint(4 + column * metrics.horizontalAdvance('M') + 1,
                  (line - view_->TopLine()) * metrics.lineSpacing() + metrics.lineSpacing() / 2);
  }

 private slots:
  void init() {
    view_ = std::make_unique<JournalTextView>();
    view_->resize(400, 200);
    view_->SetLines(&lines_);
    view_->show();
    QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
    view_->setFocus();
  }
  void cleanup() { view_.reset(); }

  void showsTheLinesDecoded() {
    QCOMPARE(view_->LineCount(), 3);
    QCOMPARE(view_->LineText(1), QString::fromUtf8("ŻÓŁTY SER 1x5.70"));
    QCOMPARE(view_->LineText(3), QString());
    QVERIFY(!view_->HasSelection());
    view_->SetLines(nullptr);
    QCOMPARE(view_->LineCount(), 0);
  }

  // A drag from {0,8} to {1,5}, then a Shift+click at {1,9} that keeps the anchor, then a plain
  // click that collapses the selection, then a double click at column 11 that selects the
  // blank-bounded "1x5.70".
  void selectingWithTheMouse() {
    QTest::mousePress(view_->viewport(), Qt::LeftButton, {}, At(0, 8));
    QTest::mouseMove(view_->viewport(), At(1, 5));
    QTest::mouseRelease(view_->viewport(), Qt::LeftButton, {}, At(1, 5));
    QCOMPARE(view_->SelectedText(), QString::fromUtf8("FISKALNY\nŻÓŁTY"));
    QTest::mouseClick(view_->viewport(), Qt::LeftButton, Qt::ShiftModifier, At(1, 9));
    QCOMPARE(view_->SelectedText(), QString::fromUtf8("FISKALNY\nŻÓŁTY SER"));
    QTest::mouseClick(view_->viewport(), Qt::LeftButton, {}, At(2, 2));
    QVERIFY(!view_->HasSelection());
    QTest::mouseDClick(view_->viewport(), Qt::LeftButton, {}, At(1, 11));
    QCOMPARE(view_->SelectedText(), QString("1x5.70"));
  }

  // Each row starts with the cursor at {0,0}. End followed by Shift+Right goes from {0,16} to
  // {1,0}, so only the line break is selected.
  void selectingWithTheKeys_data() {
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<QString>("selected");
    using K = QKeyCombination;
    const Qt::KeyboardModifier shift = Qt::ShiftModifier;
    const Qt::KeyboardModifier control = Qt::ControlModifier;
    QTest::newRow("Shift+End") << QList<K>{K(shift, Qt::Key_End)} << "PARAGON FISKALNY";
    QTest::newRow("Shift+Down, Shift+Right")
        << QList<K>{K(shift, Qt::Key_Down), K(shift, Qt::Key_Right)} << "PARAGON FISKALNY\nŻ";
    QTest::newRow("End, Shift+Right crosses the line break")
        << QList<K>{K(Qt::Key_End), K(shift, Qt::Key_Right)} << "\n";
    QTest::newRow("Ctrl+A") << QList<K>{K(control, Qt::Key_A)}
                            << "PARAGON FISKALNY\nŻÓŁTY SER 1x5.70\nS U M A   PLN 5.70";
    QTest::newRow("Ctrl+End, Shift+Home")
        << QList<K>{K(control, Qt::Key_End), K(shift, Qt::Key_Home)} << "S U M A   PLN 5.70";
    QTest::newRow("a move without Shift drops the selection")
        << QList<K>{K(shift, Qt::Key_End), K(Qt::Key_Left)} << "";
  }
  void selectingWithTheKeys() {
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(QString, selected);
    for (const QKeyCombination key : keys) {
      QTest::keyClick(view_.get(), key.key(), key.keyboardModifiers());
    }
    QCOMPARE(view_->SelectedText(), selected);
  }

  // Ctrl+C with nothing selected leaves the clipboard as it was.
  void copyingPutsTheSelectionOnTheClipboard() {
    QApplication::clipboard()->setText("before");
    QTest::keyClick(view_.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("before"));
    QTest::keyClick(view_.get(), Qt::Key_Down);
    QTest::keyClick(view_.get(), Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(view_.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString::fromUtf8("ŻÓŁTY SER 1x5.70"));
  }

  // A listing of 200,000 lines: the keys and the scroll bars reach every line, and a new text
  // starts again at its top.
  void scrollingThroughALongListing() {
    std::vector<std::string> listing;
    for (int i = 0; i < 200000; ++i) listing.push_back("LINE " + std::to_string(i));
    view_->SetLines(&listing);
    const int visible = view_->verticalScrollBar()->pageStep();
    QVERIFY(visible > 3);
    QTest::keyClick(view_.get(), Qt::Key_PageDown);
    QTest::keyClick(view_.get(), Qt::Key_PageDown);
    QTest::keyClick(view_.get(), Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(view_->SelectedText(), "LINE " + QString::number(2 * visible));
    QVERIFY(view_->TopLine() > 0);
    QTest::keyClick(view_.get(), Qt::Key_End, Qt::ControlModifier);
    // Ctrl+End scrolls to the bar's maximum, 200,000 minus the visible lines.
    QCOMPARE(view_->TopLine(), 200000 - visible);
    QTest::keyClick(view_.get(), Qt::Key_Home, Qt::ShiftModifier);
    QCOMPARE(view_->SelectedText(), QString("LINE 199999"));
    QVERIFY(!view_->grab().isNull());
    // At counts from TopLine, so after scrolling to 1000, At(1000, 0) is the first row on the
    // screen.
    view_->verticalScrollBar()->setValue(1000);
    QTest::mouseClick(view_->viewport(), Qt::LeftButton, {}, At(1000, 0));
    QTest::keyClick(view_.get(), Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(view_->SelectedText(), QString("LINE 1000"));
    // Setting new lines returns the view to the top with no selection, even after the long listing
    // was scrolled.
    view_->SetLines(&lines_);
    QCOMPARE(view_->TopLine(), 0);
    QVERIFY(!view_->HasSelection());
    QTest::keyClick(view_.get(), Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(view_->SelectedText(), QString("PARAGON FISKALNY"));  // the cursor is at the top
  }
};

}  // namespace ej::app

QTEST_MAIN(ej::app::JournalTextViewTest)
#include "journal_text_view_test.moc"
