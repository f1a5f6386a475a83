// Times `count` sequential round trips of `call` after a warm-up; every call waits for the one
// before. The page's clock steps a whole millisecond here, so the calls are timed in batches of
// `batch` and each batch gives its mean; the median is that of the batch means. Milliseconds.
async function measureRoundTrips(call, count, batch = 50) {
  for (let i = 0; i < 50; i += 1) await call(i);
  const means = [];
  for (let done = 0; done < count; done += batch) {
    const start = performance.now();
    for (let i = 0; i < batch; i += 1) await call(done + i);
    means.push((performance.now() - start) / batch);
  }
  const mean = means.reduce((sum, t) => sum + t, 0) / means.length;
  means.sort((a, b) => a - b);
  const middle = means.length / 2;
  const median = means.length % 2 ? means[Math.floor(middle)] : (means[middle - 1] + means[middle]) / 2;
  return { count, batch, median, mean, fastest: means[0], slowest: means.at(-1), clockStep: clockStep() };
}

// The smallest step performance.now() makes here.
function clockStep() {
  let smallest = Infinity;
  for (let i = 0; i < 20; i += 1) {
    const a = performance.now();
    let b = a;
    while (b === a) b = performance.now();
    smallest = Math.min(smallest, b - a);
  }
  return smallest;
}
