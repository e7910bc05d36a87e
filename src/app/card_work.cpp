#include "app/card_work.h"

#include "app/guarded.h"

namespace ej::app {
namespace {

std::function<void(size_t)>& BeforeEachCard() {
  static std::function<void(size_t)> hook;
  return hook;
}

}  // namespace

void CardWork::SetBeforeEachCardForTests(std::function<void(size_t done)> hook) {
  BeforeEachCard() = std::move(hook);
}

CardWork::CardWork(CardSelector& selector, Work work, QObject* parent)
    : QObject(parent),
      selector_(selector),
      work_(std::move(work)),
      thread_(QThread::create([this] { Run(); })) {}

void CardWork::Start() { thread_->start(); }

CardWork::~CardWork() {
  cancelled_ = true;
  thread_->wait();
}

// On the work's thread: what it ends with is sent to the window's thread by the signals.
void CardWork::Run() {
  try {
    const auto progress = [this](size_t done, size_t total) {
      emit progressed(static_cast<int>(done), static_cast<int>(total));
      if (BeforeEachCard() && done < total) BeforeEachCard()(done);
      return !cancelled_;
    };
    result_ = work_(selector_, progress);
    if (result_.has_value()) {
      emit finished();
    } else {
      emit stopped();
    }
  } catch (const JournalError& error) {
    emit failed(ErrorText(error));
  } catch (const std::bad_alloc&) {
    emit failed("Out of memory");
  } catch (const std::exception& error) {
    emit failed(QString::fromLocal8Bit(error.what()));
  }
}

}  // namespace ej::app
