// Public interface of app/.
#pragma once
