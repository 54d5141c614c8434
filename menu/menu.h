// Public interface of menu/.
#pragma once
