#include "app/card_work.h"

#include "app/guarded.h"

namespace ej::app {

CardWork::CardWork(CardSelector& selector, Work work, BeforeEachCard beforeEachCard,
                   QObject* parent)
    : QObject(parent),
      selector_(selector),
      work_(std::move(work)),
      beforeEachCard_(std::move(beforeEachCard)),
      thread_(QThread::create([this] { Run(); })) {}

void CardWork::Start() { thread_->start(); }

CardWork::~CardWork() {
  cancelled_ = true;
  thread_->wait();
}

// On the work's thread: what it ends with is sent to the window's thread by the signals.
void CardWork::Run() {
  const auto progress = [this](size_t done, size_t total) {
    emit progressed(static_cast<int>(done), static_cast<int>(total));
    if (beforeEachCard_ && done < total) beforeEachCard_(done);
    return !cancelled_;
  };
  bool ended = false;
  if (const std::optional<QString> error = ErrorOf([&] { ended = work_(selector_, progress); })) {
    emit failed(*error);
  } else if (ended) {
    emit finished();
  } else {
    emit stopped();
  }
}

}  // namespace ej::app
