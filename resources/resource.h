#pragma once
// Every resource, control, command and window-class name of Vornix.scr, shared by the resource
// scripts, the C++ code and the end-to-end tests (which read this file). Plain #defines only, so
// the resource compiler and a line-by-line reader both understand it.

// Window classes.
#define SAVER_WINDOW_CLASS "ScrClass"
#define MONITOR_CONTROL_CLASS "ScrMonitor"

// String table.
#define IDS_SAVER_NAME 1
#define IDS_HELP_ADDRESS 2
#define IDS_HOME_ADDRESS 3

// Icon.
#define IDI_SAVER 1

// System-menu command of the configuration sheet that opens the About box.
#define IDM_ABOUT 3500

// General page ("DLG_GENERAL").
#define IDC_DISMISS_GROUP 103
#define IDC_SENSITIVITY_LABEL 104
#define IDC_SENSITIVITY_LIST 105
#define IDC_WAIT_LABEL 106
#define IDC_DELAY_EDIT 107
#define IDC_DELAY_UPDOWN 108
#define IDC_DELAY_UNIT_LIST 109
#define IDC_DELAY_LABEL 110

// Visual page ("DLG_OPTIONS").
#define IDC_MONITOR 101
#define IDC_OPAQUE 102
#define IDC_ROTATE3D 103
#define IDC_HYPERCUBE 1000
#define IDC_SIMPLEX 1001
#define IDC_SPEED 1002
#define IDC_BRICK 1003
#define IDC_16CELL 1004
#define IDC_24CELL 1005
#define IDC_600CELL 1006
#define IDC_120CELL 1007
#define IDC_TRANSPARENT 1008
#define IDC_DEPTH_COLOURS 1009
#define IDC_KEEP_PROPORTIONS 1010
#define IDC_PARALLEL4D 1011
#define IDC_PARALLEL3D 1012
#define IDC_SCALED_LINES 1013
#define IDC_SMOOTH 1014
#define IDC_MOTION_LABEL 1015
#define IDC_MOTION 1016
#define IDC_STEREO_LABEL 1017
#define IDC_STEREO 1018
#define IDC_SHAPE_LIST 1019
#define IDC_SECTION 1020
#define IDC_STEREOGRAPHIC 1021
#define IDC_SECTION_FRAME 1022
#define IDC_TOUR_EDIT 1023
#define IDC_TOUR_UPDOWN 1024
#define IDC_SHAPE_FILE 1025
#define IDC_SHAPE_FILE_NAME 1026

// About box ("DLG_ABOUT").
#define IDC_ABOUT_NAME 101
#define IDC_ABOUT_LINK 102
#define IDC_ABOUT_VERSION 103
