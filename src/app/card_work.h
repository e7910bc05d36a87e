// Work over many cards run beside the window (a search, a check, statistics): the cards are read
// one after another on a thread of their own while the window stays responsive, shows the
// progress and can stop it. The window must not change the card selector until the work has
// ended; only then does it get the result, the error, or word that it was stopped (and keeps
// what it showed before).
#pragma once

#include <QObject>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>

#include "journal/card_scope.h"

namespace ej::app {

// Run on the work's thread before each card is read (`done` cards so far); tests hold the work
// at a known point with it.
using BeforeEachCard = std::function<void(size_t done)>;

class CardWork : public QObject {
  Q_OBJECT

 public:
  // Reads the selector's cards, telling the progress before each card, and keeps its result;
  // false when the progress stopped it. Runs on the work's thread.
  using Work = std::function<bool(CardSelector& selector, const CardProgress& progress)>;

  CardWork(CardSelector& selector, Work work, BeforeEachCard beforeEachCard = {},
           QObject* parent = nullptr);
  // Stops work still running and waits for its thread.
  ~CardWork() override;

  // Starts the work on its thread. Connect to the signals first: a short work may end at once.
  void Start();
  // Asks the work to stop before its next card.
  void Cancel() { cancelled_ = true; }

 signals:
  void progressed(int done, int total);
  void finished();
  void failed(const QString& message);
  void stopped();

 private:
  void Run();

  CardSelector& selector_;
  Work work_;
  BeforeEachCard beforeEachCard_;
  std::atomic<bool> cancelled_ = false;
  std::unique_ptr<QThread> thread_;
};

}  // namespace ej::app
