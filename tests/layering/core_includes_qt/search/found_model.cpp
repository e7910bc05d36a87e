// A core file that includes Qt: the build must refuse it.
#include <QAbstractListModel>
