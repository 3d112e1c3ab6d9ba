#pragma once

#include "session/FaultSchedule.h"

#include <QDockWidget>
#include <QMap>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace sekvar {

class Instructor;

// The dock "Zakłócenia zasilania": the instructor schedules a supply fault
// (a loss, a return, a dip or a flicker of Uk) at a time from now, or at a
// time drawn from a window by a seed that the dock shows, and sees the faults
// still to act, any of which not yet started can be cancelled. The faults
// themselves are the Instructor's; the dock only asks for them and lists them.
class FaultDock : public QDockWidget {
    Q_OBJECT

public:
    explicit FaultDock(Instructor& instructor, QWidget* parent = nullptr);

    // Schedules the fault the form describes; false, with the reason shown,
    // when it is refused (a random window that ends before it begins among them).
    bool addFault();
    // Cancels the fault selected in the list.
    void cancelSelected();

private:
    QWidget* createForm();
    void showKind();
    void showPending();
    void showProblem(const QString& text);
    QString describe(const Fault& fault) const;

    Instructor& m_instructor;
    QComboBox* m_kind = nullptr;
    QComboBox* m_supply = nullptr;
    QRadioButton* m_atTime = nullptr;
    QRadioButton* m_atRandom = nullptr;
    QDoubleSpinBox* m_after = nullptr;
    QDoubleSpinBox* m_from = nullptr;
    QDoubleSpinBox* m_to = nullptr;
    QSpinBox* m_seed = nullptr;
    QSpinBox* m_duration = nullptr;
    QSpinBox* m_count = nullptr;
    QSpinBox* m_period = nullptr;
    QLabel* m_problem = nullptr;
    QListWidget* m_pending = nullptr;
    QPushButton* m_cancel = nullptr;
    QMap<int, QString> m_texts;  // each scheduled fault as the list shows it, by id
};

}  // namespace sekvar
