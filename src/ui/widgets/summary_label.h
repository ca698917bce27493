#pragma once

#include <QLabel>
#include <QTimer>

#include <functional>

// A label whose line takes a while to work out (a table's quality, the
// palette check). Asked to refresh, it works the line out only once the
// event at hand has been handled, so that the handler returns and the
// previews repaint first; several requests in a row cost one refresh.
class SummaryLabel : public QLabel {
    Q_OBJECT
public:
    // The line as it stands now; empty hides it.
    using Summary = std::function<QString()>;

    SummaryLabel(const char* objectName, QWidget* parent, Summary summary);

    void RefreshLater();
    // Whether a refresh is still to come.
    bool Pending() const { return timer_.isActive(); }

private:
    void Refresh();

    Summary summary_;
    QTimer timer_;
};
