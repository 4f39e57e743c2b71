#include "moon/moonview.h"

MoonView::MoonView(QWidget *parent) : QWidget(parent) {}

void MoonView::setHemisphere(int) {}

void MoonView::cleanup() {}
