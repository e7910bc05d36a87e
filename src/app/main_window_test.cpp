#include <QTest>
#include "app/main_window.h"
class MainWindowTest : public QObject { Q_OBJECT private slots: void opens() { ej::app::MainWindow w; w.show(); } };
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
