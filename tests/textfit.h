// How much room a text has left in the control that shows it, in pixels at the control's own
// font and style: negative where part of it would be clipped.
#pragma once

class QGroupBox;
class QLabel;
class QPushButton;

// The caption within the button's frame: the room on either side of it, or a shortfall up
// and down.
int RoomLeft(const QPushButton *button);
// The title within the box's width: the room after it.
int RoomLeft(const QGroupBox *group);
// A label's text within the label, laid out as the label lays it out: the room across beside its
// widest line, or a shortfall down.
int RoomLeft(const QLabel *label);
