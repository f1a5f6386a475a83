/** Every label layout is this size in CSS pixels, which the printer takes as dots. */
export const LABEL_WIDTH = 560;
export const LABEL_HEIGHT = 280;
