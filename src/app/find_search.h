// A search over many cards run beside the window: the cards are read one after another on a
// thread of their own while the window stays responsive, shows the progress and can stop it. The
// window must not change the card selector until the search has ended; only then does it get
// the result, the error, or word that it was stopped (and keeps what it showed before).
#pragma once

#include <QObject>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>

#include "common/range_messages.h"
#include "search/document_find.h"
#include "search/found_documents_table.h"

namespace ej::app {

class FindSearch : public QObject {
  Q_OBJECT

 public:
  // Starts the search at once. `selector` is read and its cards indexed on the search's thread.
  FindSearch(CardSelector& selector, FindScope scope, size_t ecr, size_t card,
             FindCriteria criteria, RangeMessages messages, QObject* parent = nullptr);
  // Stops a search still running and waits for its thread.
  ~FindSearch() override;

  // Asks the search to stop before its next card.
  void Cancel() { cancelled_ = true; }

  // Tests run this on the search's thread before each card, to hold the search at a known point;
  // nullptr (the default) runs nothing.
  static void SetBeforeEachCardForTests(std::function<void(size_t done)> hook);

 signals:
  void progressed(int done, int total);
  void found(std::shared_ptr<const ej::FoundDocumentsTable> table);
  void failed(const QString& message);
  void stopped();

 private:
  void Run();

  CardSelector& selector_;
  FindScope scope_;
  size_t ecr_;
  size_t card_;
  FindCriteria criteria_;
  RangeMessages messages_;
  std::atomic<bool> cancelled_ = false;
  std::unique_ptr<QThread> thread_;
};

}  // namespace ej::app
