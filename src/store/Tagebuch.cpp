#include "store/Tagebuch.h"
