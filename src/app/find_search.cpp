/*
 * Runs FindDocuments on a thread started in the constructor and reports through signals:
 * progressed for each card, then found, stopped or failed. Stopping is an atomic flag that the
 * progress callback returns. Cancel sets it, and so does the destructor, which then waits for the
 * thread.
 */
#include "app/find_search.h"

#include "app/guarded.h"

namespace ej::app {
namespace {

// A function-local static, so one hook is shared by every search.
std::function<void(size_t)>& BeforeEachCard() {
  static std::function<void(size_t)> hook;
  return hook;
}

}  // namespace

void FindSearch::SetBeforeEachCardForTests(std::function<void(size_t done)> hook) {
  BeforeEachCard() = std::move(hook);
}

FindSearch::FindSearch(CardSelector& selector, FindScope scope, size_t ecr, size_t card,
                       FindCriteria criteria, RangeMessages messages, QObject* parent)
    : QObject(parent),
      selector_(selector),
      scope_(scope),
      ecr_(ecr),
      card_(card),
      criteria_(std::move(criteria)),
      messages_(std::move(messages)) {
  // The thread starts last, once every member Run reads is set.
  thread_.reset(QThread::create([this] { Run(); }));
  thread_->start();
}

FindSearch::~FindSearch() {
  cancelled_ = true;
  thread_->wait();
}

// On the search's thread: what it ends with is sent to the window's thread by the signals.
void FindSearch::Run() {
  try {
    const auto progress = [this](size_t done, size_t total) {
      emit progressed(static_cast<int>(done), static_cast<int>(total));
      // The check done < total skips the hook on the call after the last card.
      if (BeforeEachCard() && done < total) BeforeEachCard()(done);
      return !cancelled_;
    };
    std::optional<FoundDocuments> documents =
        FindDocuments(selector_, scope_, ecr_, card_, criteria_, messages_, progress);
    // An empty result is reported as stopped.
    if (!documents) {
      emit stopped();
      return;
    }
    emit found(std::make_shared<const FoundDocumentsTable>(selector_, std::move(*documents)));
  } catch (const JournalError& error) {
    emit failed(ErrorText(error));
  } catch (const std::bad_alloc&) {
    emit failed("Out of memory");
  } catch (const std::exception& error) {
    emit failed(QString::fromLocal8Bit(error.what()));
  }
}

}  // namespace ej::app
