# install-run-all.sh at a display scale of 150 % (144 pixels per inch): the window
# scaled to the screen behaves as at 100 %.
DISPLAY_SCALE=144
. "$WINE_HARNESS_DIR/scenarios/install-run-all.sh"
