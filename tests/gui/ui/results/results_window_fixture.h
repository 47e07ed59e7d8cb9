#pragma once

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>
#include <string>

#include "core/engine/analysis_run.h"
#include "core/engine/stations.h"
#include "core/files/project_file.h"
#include "core/results/result_tables.h"
#include "core/results/results_window_texts.h"
#include "gui/ui/results/result_tab.h"
#include "gui/ui/results/results_window.h"
#include "scripted_prompter.h"

namespace tev::gui {

// A sample project of examples/.
inline BeamModel example(const char* name) {
  BeamModel model;
  const auto read = readProjectFile(std::string(TEV_SOURCE_DIR) + "/examples/" + name, model);
  if (read.status != ProjectReadStatus::Loaded) {
    qFatal("cannot read example %s: %s", name, read.message.c_str());
  }
  return model;
}

// What the command line runs: the same project at its default increment.
inline RunSettings defaultRun(const BeamModel& model) {
  const float increment = defaultIncrement(model);
  return {increment, increment};
}

inline RunResults engineResults(const BeamModel& model) {
  RunResults results;
  if (runAnalysis(model, defaultRun(model), results) != RunStatus::Completed) {
    qFatal("the engine did not complete the run");
  }
  return results;
}

// Moves the pointer over `widget` to `at`. The event goes to the widget itself: on the offscreen
// platform a move through a shown window is sometimes dropped.
inline void hover(QWidget& widget, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, QPointF(at), widget.mapToGlobal(QPointF(at)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &move);
}

// One Results Window over one project, with everything it is handed.
struct ResultsWindowFixture {
  BeamModel model;
  Settings settings;
  RunSettings runSettings;
  ScriptedPrompter prompter;
  ResultsWindow form;

  explicit ResultsWindowFixture(const BeamModel& m,
                                const QString& path = QStringLiteral("/projects/a.dat"))
      : model(m), runSettings(defaultRun(m)), form(model, settings, runSettings, prompter, path) {}

  ResultTab& tab(Quantity q) {
    return *form.findChild<ResultTab*>(QStringLiteral("tab") +
                                       QString::fromStdString(resultTabCaption(q)));
  }
  QTableWidget& grid(Quantity q) { return *tab(q).findChild<QTableWidget*>("grid"); }
  QRadioButton& option(Quantity q, Bound b) {
    return *tab(q).findChild<QRadioButton*>(b == Bound::Upper ? "optUpper" : "optLower");
  }
  QAction& action(const char* name) { return *form.findChild<QAction*>(name); }
  QString label(const char* name) { return form.findChild<QLabel*>(name)->text(); }
  QString status() { return label("lblStatus"); }
};

}  // namespace tev::gui
