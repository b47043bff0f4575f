#!/usr/bin/env python3
"""Plays level 1 in the real window with the mouse, looking at the screen, until the save says it is won.

Usage: real_window_player.py WINDOW GAME_PID PREFS_FILE SECONDS_LEFT

The board is 9 by 7 cells of 62 pixels around the middle of the 1280 x 720 window. Each move is chosen from a picture
of the board at rest: a swap that lines up yellow candies, which the level asks for, or else one that sets off a
booster, or else any swap that makes a line. It waits for each move to show; one after which the board comes to rest as
it was is not tried again on that board. Where the picture offers no move, as under a popup, it swipes the cells in turn as a player who cannot see
would.
"""

import ctypes
import ctypes.util
import os
import sqlite3
import subprocess
import sys
import time

COLUMNS, ROWS, CELL = 9, 7, 62
LEFT, TOP = 640 - COLUMNS * CELL // 2, 360 - ROWS * CELL // 2
GOAL = "yellow"
# The middle of each basic piece, as the game draws it in full light. Boosters, such as the blue plane, differ by more.
PIECES = {"yellow": (254, 234, 117), "green": (135, 218, 99), "red": (245, 87, 105), "blue": (105, 188, 248)}
NEAR = 10  # in each channel
HOLES = {(0, 0), (0, COLUMNS - 1), (ROWS - 1, 0), (ROWS - 1, COLUMNS - 1)}
BOOSTER = "booster"


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class Screen:
    def __init__(self, window):
        self.x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XGetImage.restype = ctypes.POINTER(XImage)
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                       ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            sys.exit("No display to look at")
        self.window = window

    def board(self):
        """The piece in each cell, or None where the picture shows no basic piece in full light."""
        image = self.x11.XGetImage(self.display, self.window, LEFT, TOP, COLUMNS * CELL, ROWS * CELL, 0xFFFFFFFF, 2)
        if not image:
            return None
        try:
            shown = image.contents
            if shown.bits_per_pixel != 32:
                sys.exit(f"Cannot read a picture of {shown.bits_per_pixel} bits a pixel")
            pixels = ctypes.string_at(shown.data, shown.bytes_per_line * shown.height)
            return [[self.piece(pixels, shown.bytes_per_line, row, column) for column in range(COLUMNS)]
                    for row in range(ROWS)]
        finally:
            self.x11.XDestroyImage(image)

    @staticmethod
    def piece(pixels, stride, row, column):
        if (row, column) in HOLES:
            return None
        total, count = [0, 0, 0], 0
        middle_x, middle_y = column * CELL + CELL // 2, row * CELL + CELL // 2
        for y in range(middle_y - 6, middle_y + 6):
            for x in range(middle_x - 6, middle_x + 6):
                at = y * stride + 4 * x
                total[0] += pixels[at + 2]
                total[1] += pixels[at + 1]
                total[2] += pixels[at]
                count += 1
        mean = [channel / count for channel in total]
        for name, colour in PIECES.items():
            if all(abs(a - b) < NEAR for a, b in zip(mean, colour)):
                return name
        # Or a booster, or a piece under a tutorial's shade, or something passing over the board.
        return BOOSTER


def line_through(board, row, column):
    """How many pieces the longest line through a cell has, counting that cell."""
    piece = board[row][column]
    if piece is None or piece == BOOSTER:
        return 0
    longest = 1
    for step_row, step_column in ((0, 1), (1, 0)):
        length = 1
        for sign in (1, -1):
            r, c = row + sign * step_row, column + sign * step_column
            while 0 <= r < ROWS and 0 <= c < COLUMNS and board[r][c] == piece:
                length += 1
                r, c = r + sign * step_row, c + sign * step_column
        longest = max(longest, length)
    return longest


def best_swap(board, refused):
    """The swap that lines up the most yellow candies, else one that sets off a booster, else the one that lines up
    the most of any piece; None if there is none that has not been refused on this board."""
    best, best_score = None, 0
    for row in range(ROWS):
        for column in range(COLUMNS):
            for other_row, other_column in ((row, column + 1), (row + 1, column)):
                if other_row >= ROWS or other_column >= COLUMNS:
                    continue
                one, other = board[row][column], board[other_row][other_column]
                if one is None or other is None or one == other or ((row, column), (other_row, other_column)) in refused:
                    continue
                board[row][column], board[other_row][other_column] = other, one
                score = 0
                for r, c in ((row, column), (other_row, other_column)):
                    length = line_through(board, r, c)
                    if length >= 3:
                        score += length * (100 if board[r][c] == GOAL else 1)
                board[row][column], board[other_row][other_column] = one, other
                if BOOSTER in (one, other):
                    score = max(score, 50)
                if score > best_score:
                    best, best_score = ((row, column), (other_row, other_column)), score
    return best


def middle(cell):
    row, column = cell
    return LEFT + column * CELL + CELL // 2, TOP + row * CELL + CELL // 2


def swipe(window, start, end):
    subprocess.run(["xdotool", "mousemove", "--window", window, str(start[0]), str(start[1]), "mousedown", "1",
                    "sleep", "0.04", "mousemove", "--window", window, str(end[0]), str(end[1]), "sleep", "0.04",
                    "mouseup", "1"], check=True)


def won(prefs):
    try:
        with sqlite3.connect(f"file:{prefs}?mode=ro", uri=True, timeout=5) as save:
            found = save.execute("select value from prefs where key = 'LastPlayedLevelNumber'").fetchone()
    except sqlite3.Error:
        return False
    return found is not None and str(found[0]) == "2"


def main():
    window, game, prefs, seconds = sys.argv[1], int(sys.argv[2]), sys.argv[3], float(sys.argv[4])
    deadline = time.monotonic() + seconds
    screen = Screen(int(window))
    seen, moves, blind, unchanged = None, 0, 0, 0
    # The board as it was before the last move: until the move shows, and to see whether it was taken back.
    before, moved_from, since = None, None, time.monotonic()
    # The moves that left the board as it still is.
    swap, refused, refused_on = None, set(), None
    while not won(prefs):
        try:
            os.kill(game, 0)
        except ProcessLookupError:
            sys.exit("The game has gone")
        if time.monotonic() > deadline:
            sys.exit(f"Level 1 not won after {moves} moves seen on the screen ({unchanged} of them left the board as "
                     f"it was) and {blind} blind swipes")
        board = screen.board()
        waited = time.monotonic() - since
        if before is not None and board == before and waited < 3:
            time.sleep(0.05)
            continue
        before = None
        # Only a board that has stood still since the last look is at rest. One that never does is taken as it is.
        if board != seen and waited < 8:
            seen = board
            time.sleep(0.1)
            continue
        if moved_from is not None and board == moved_from:
            unchanged += 1
            refused.add(swap)
            refused_on = board
        moved_from = None
        if board != refused_on:
            refused, refused_on = set(), None
        swap = best_swap(board, refused) if board else None
        if swap:
            moves += 1
            before = moved_from = board
            swipe(window, middle(swap[0]), middle(swap[1]))
        else:
            cell = blind // 2 * 10 % (COLUMNS * ROWS)
            start = middle((cell // COLUMNS, cell % COLUMNS))
            swipe(window, start, (start[0] + blind % 2 * CELL, start[1] - (1 - blind % 2) * CELL))
            blind += 1
            time.sleep(0.3)
        seen, since = None, time.monotonic()
    print(f"Won level 1 with {moves} moves seen on the screen ({unchanged} of them left the board as it was) "
          f"and {blind} blind swipes")


if __name__ == "__main__":
    main()
