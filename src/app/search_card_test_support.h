// The window on the small report folder of the panel tests: register ABC 12345678 with card 001
// (report 5) and card 002 (reports 5 and 6 and the open day 7, see testing/search_card.h), and
// register XYZ 00000001 with card 010 (no months, no reports).
#pragma once

#include <QComboBox>
#include <QDateEdit>
#include <QListView>
#include <QStackedWidget>

#include "app/card_selector_frame.h"
#include "app/window_test_support.h"
#include "common/cp1250.h"
#include "testing/search_card.h"

namespace ej::app::testing {

class SearchCardWindowTest : public WindowTest {
 protected:
  // Lays out the register.card folders before Open, so the window reads a complete tree: card 002
  // also gets a CP1250-encoded history file, and card 010 gets only an empty year folder. The
  // folder is held in folder_, so it outlives the open window.
  void OpenOnTheFolder() {
    folder_ = std::make_unique<ej::testing::TempFolder>();
    folder_->Write("ABC12345678.001/2014/02/28/0005.day", ej::testing::Report5());
    folder_->Write("ABC12345678.002/2014/02/28/0005.day", ej::testing::Report5());
    folder_->Write("ABC12345678.002/2014/03/01/0006.day", ej::testing::Report6());
    folder_->Write("ABC12345678.002/2014/03/02/0007.day", ej::testing::Report7());
    folder_->Write("ABC12345678.002/Historia.dat",
                   Utf8ToCp1250("HISTORIA NOŚNIKA\r\nDO RAPORTU: -\r\n"));
    folder_->MakeFolder("XYZ00000001.010/2014");
    Open(QString::fromStdString(folder_->Path().string()));
  }
  // The window is reset before the folder it was opened on is deleted.
  void Close() {
    window_.reset();
    folder_.reset();
  }

  QWidget* Frame() const { return window_->CardSelector(); }
  QWidget* ItemPanel() const { return C("pnlByItems"); }
  QStackedWidget* Pages() const { return C<QStackedWidget>("pcResult"); }
  QListView* Entries() const { return C<QListView>("lbReceipts"); }
  // Each result panel has its own memResult, so the memo is looked up inside the named panel
  // rather than in the whole window.
  JournalTextView* Memo(const char* panel) const {
    return Control<JournalTextView>(C(panel), "memResult");
  }
  QStringList EntryTexts() const { return ListTexts(Entries()); }
  // Collects every item of the named combo box in order; the list is empty when the box has no
  // items.
  QStringList ComboTexts(const char* name) const {
    QStringList texts;
    auto* list = C<QComboBox>(name);
    for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
    return texts;
  }
  void SearchItems() { Click("btnSearchItems"); }
  void SearchReports() { Click("btnSearchReports"); }
  // Rows are addressed in column 0, the only column the tests read from the entry list.
  void SelectEntry(int row) { Entries()->setCurrentIndex(Entries()->model()->index(row, 0)); }
  // Sets dtpFromDate and then dtpToDate directly, with no check that from comes before to.
  void SetPeriod(const QDate& from, const QDate& to) {
    C<QDateEdit>("dtpFromDate")->setDate(from);
    C<QDateEdit>("dtpToDate")->setDate(to);
  }

  std::unique_ptr<ej::testing::TempFolder> folder_;
};

}  // namespace ej::app::testing
