#pragma once
// The screen dispatcher and the fader: the only way from one screen to another.

namespace pm {

// Screen modes (`show`) and the fade target that quits.
constexpr int vexa = -2;
constexpr int loadd = -1;
constexpr int menu = 0;
constexpr int singlemap = 11;
constexpr int game = 12;
constexpr int adventuremap = 13;
constexpr int storyintro = 14;
constexpr int storyoutro = 15;
constexpr int exxx = -999;

// Fader states (`fade`) and the step of the fade level per frame.
constexpr int in = 1;
constexpr int out = 2;
constexpr int fadestep = 16;

extern int show;        // current screen mode; set only by the enter functions
extern int frame;       // frames since start-up, the animation clock of every screen
extern int fade;        // 0 before the first fade, 1 fading in or idle, 2 fading out
extern int fadecolor;   // fade level -16..256, applied as the colour tint
extern int fadeshow;    // screen mode the running fade-out enters
extern int fadeparam1;  // argument for the target's enter function
extern int pause;       // -1 running, 1 paused

// One frame of the game: frame counter, fade step, the current screen's frame, music step,
// pause overlay and pointer image.
int doall();
// Asks for a change to screen mode sh (or exxx, quit); param1 goes to the target's enter function.
int fadeout(int sh, int param1, int param2);
// Starts the brightening; every enter function calls it.
int fadein();
// The fade step; may enter the target screen.
int fading();

// The dispatcher's table: the enter and frame functions of each screen mode.
struct Screen {
  int (*enter)(int param1);
  int (*run)();
};
// The entry of a screen mode; an unknown mode has neither function.
Screen screenof(int mode);
// Replaces a mode's functions until the next resetglobals (tests stand in their own screens).
void setscreen(int mode, Screen s);
// The screens live above this layer; the application layer fills in each mode's functions once,
// at program start (app/wiring.cpp), and resetglobals puts the table back to them.
void installscreen(int mode, Screen s);

// The pointer image the dispatcher draws this frame: 0 none, 1 ddcursor, 2 ddcursor2.
int pointerchoice();

}  // namespace pm
