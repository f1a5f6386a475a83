/** What the first-access form submitted, kept in memory only until the face step sends it. */
export interface FirstAccessValues {
  email: string;
  phone?: string;
  password: string;
  confirmPassword?: string;
}

const kept = new Map<number, FirstAccessValues>();

export const firstAccessStore = {
  keep(userId: number, values: FirstAccessValues): void {
    kept.set(userId, values);
  },
  get(userId: number): FirstAccessValues | undefined {
    return kept.get(userId);
  },
  discard(userId: number): void {
    kept.delete(userId);
  },
};
