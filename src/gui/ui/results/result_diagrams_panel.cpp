#include "ui/results/result_diagrams_panel.h"

#include <QGridLayout>

namespace tev::gui {

namespace {

QWidget* surface(const char* name, QWidget* parent) {
  auto* widget = new QWidget(parent);
  widget->setObjectName(QString::fromLatin1(name));
  widget->setAutoFillBackground(true);
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, Qt::white);
  widget->setPalette(palette);
  widget->setMinimumSize(160, 90);
  return widget;
}

}  // namespace

ResultDiagramsPanel::ResultDiagramsPanel(const BeamModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  layout->addWidget(surface("vsdrawBeam", this), 0, 0);
  layout->addWidget(surface("vsdrawShear", this), 0, 1);
  layout->addWidget(surface("vsdrawMoment", this), 1, 0);
  layout->addWidget(surface("vsdrawDeflection", this), 1, 1);
}

void ResultDiagramsPanel::showStatic(const RunResults&) {
  truckShown_ = {};
  marked_ = -1.0f;
}

void ResultDiagramsPanel::showFrame(const RunFrame& frame) {
  truckShown_ = {frame.truck, frame.direction, frame.frontAxlePos};
}

void ResultDiagramsPanel::showEnvelopes(const RunResults&) {
  truckShown_ = {};
  marked_ = -1.0f;
}

void ResultDiagramsPanel::showTruck(const TruckShown& truck) {
  truckShown_ = truck;
}

void ResultDiagramsPanel::markStation(float distance) {
  marked_ = distance;
}

}  // namespace tev::gui
